// Whether each boss can be fought down in its time by a player who meets it with the fish
// experience its sea is planned for. A hit deals max(10, fish experience) x 0.8 to 1.2 and
// the boss has 20 x its whole value in HP, so the value a sea can carry follows the fish
// experience there, not the value of its fish.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "tools/content-check/Rules.h"

namespace contentcheck {
namespace {

// Hits a player stroking across the boss lands in its time: about five strokes a second,
// about half of them a hit, over the boss's 22 s (as the balance simulator measures).
constexpr double kHitsInBossTime = 60.0;
constexpr double kLowestDamageShare = 0.8;  // the damage draw's low end
constexpr double kHpPerValue = 20.0;

// The fish experience a player has when first at each sea point: none on the first run,
// the story's 100 after the first return (around sea point 3), then what longer runs add
// (the plan in content/README.md, "Returning to the first sea").
constexpr std::array<int, 12> kExpectedFishExperience = {0,   0,   0,   100, 100, 100,
                                                         130, 130, 130, 170, 170, 170};

}  // namespace

void CheckBossesBeatable(const core::GameData& data, Findings& findings) {
    const auto& bosses = data.bookData.bossFishBookData;
    const Ptr at = Ptr("/bookData") / "bossFishBookData";
    for (std::size_t i = 0; i < bosses.size() && i < kExpectedFishExperience.size(); ++i) {
        const double hp = kHpPerValue * MoneyWholePart(bosses[i].value, bosses[i].unit);
        const double damage =
            std::max(10, kExpectedFishExperience[i]) * kLowestDamageShare * kHitsInBossTime;
        if (hp > damage) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "is too strong to beat in its time: %.0f HP, but %.0f hits at sea point "
                          "%zu deal at least %.0f (fish experience %d)",
                          hp, kHitsInBossTime, i + 1, damage, kExpectedFishExperience[i]);
            findings.Add(at / i / "value", line);
        }
    }
}

}  // namespace contentcheck
