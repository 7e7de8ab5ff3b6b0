/*
 * Brings stored preferences that lie outside their range back into it, writes the corrected values
 * and counts them. Money is checked as decimal text through Money, the counters and the sea point
 * as ints through one shared helper. Both helpers first look at Services().prefs itself and stop
 * when no store is set or the key is absent, so a missing value is never created here.
 */
#include "core/prefs/PreferenceRanges.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/AppServices.h"
#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace core {
namespace {

// Counters that only ever count up from 0.
constexpr const char* kCounts[] = {
    Key::diamond,
    Key::numberOfFish,
    Key::jackpotReward,
    Key::timedChallengeFishNum,
    Key::taskFishNum,
    Key::taskUpgradeBoatSkill,
    Key::taskRotateTurntable,
    Key::taskUpgradeBoatLevel,
    Key::taskHaveMember,
    Key::taskFishingExperience,
    Key::taskBookStars,
    Key::taskMemberMaxLevel,
    Key::taskBoatMaxLevel,
};

bool ClampInt(const char* key, int low, int high) {
    const engine::PreferenceStore* store = Services().prefs;
    if (!store || !store->HasKey(key)) return false;
    // A stored value that cannot be read as an int comes back as low, which is in range, so it is
    // left as it stands.
    const int value = PlayerPrefsUtils::GetInt(key, low);
    // std::clamp needs low <= high: with seaPoints 0 the range becomes 1 to 1, and a stored 7
    // turns into 1.
    const int clamped = std::clamp(value, low, std::max(low, high));
    if (clamped == value) return false;
    engine::LogWarning("preference out of range: " + std::string(key) + " = " +
                       std::to_string(value) + ", set to " + std::to_string(clamped));
    PlayerPrefsUtils::SetInt(key, clamped);
    return true;
}

bool ClampMoney() {
    const engine::PreferenceStore* store = Services().prefs;
    if (!store || !store->HasKey(Key::money)) return false;
    const std::string text = PlayerPrefsUtils::GetString(Key::money, "0");
    const auto money = Money::Parse(text);
    // Text that is no amount reads as 0 and is left for the next change to replace.
    if (!money || !(*money < Money(0))) return false;
    engine::LogWarning("preference out of range: money = \"" + text + "\", set to 0");
    PlayerPrefsUtils::SetString(Key::money, "0");
    return true;
}

}  // namespace

int ClampStoredPreferences(int seaPoints) {
    int changed = ClampMoney() ? 1 : 0;
    for (const char* key : kCounts) {
        if (ClampInt(key, 0, std::numeric_limits<int>::max())) ++changed;
    }
    if (ClampInt(Key::nowPoint, 1, seaPoints)) ++changed;
    return changed;
}

}  // namespace core
