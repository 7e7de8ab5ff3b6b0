// The bag's timers against a wall clock set back: every item that counts from a stored time
// (an equipment box's free opening, the wheel multiplier's, a crew offer's and a running
// boost's end) never has more than its own length left, so a clock set back ten years does
// not leave a box costing five million diamonds or a multiplier running for ten years.
#include <cmath>
#include <cstdint>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/base/ClockAnchor.h"
#include "core/prefs/Config.h"
#include "rewards/BagManager.h"

namespace rewards {

std::int64_t BagManager::TimerSeconds(const core::BagItemData& item) {
    using core::BagItemType;
    using core::Config;
    switch (item.type) {
        case BagItemType::GoodLevel1:
            return Config::openGood1BoxTime;
        case BagItemType::GoodLevel2:
            return Config::openGood2BoxTime;
        case BagItemType::GoodLevel3:
            return Config::openGood3BoxTime;
        case BagItemType::IncomeDouble:
            return Config::turntableIncomeTime;
        case BagItemType::Member:
            return Config::newMemberTime;
        case BagItemType::AdsGain:
            // An offer's time means nothing until it is accepted.
            if (!item.gainTakeEffect) return -1;
            return static_cast<std::int64_t>(std::trunc(Config::adsGainContinuousTime * 60.0f));
        default:
            return -1;
    }
}

void BagManager::ReanchorTimers() {
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    bool moved = false;
    for (core::BagItemData& item : Items()) {
        const std::int64_t length = TimerSeconds(item);
        if (length >= 0) moved |= core::clock_anchor::ReanchorEnd(item.openTime, now, length);
    }
    if (moved) game_.Get<core::GameManager>().SaveGameData();
}

}  // namespace rewards
