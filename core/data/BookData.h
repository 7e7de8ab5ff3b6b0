// The fish book: one entry per sea point for its fish and for its boss, the stars
// collected and the fish experience, which together multiply all catch income.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"

namespace core {

struct FishBookData {
    std::string fishName;
    std::string fishIntroduce;
    float value = 0;  // base money value: value x 10^exponent(unit)
    MoneyUnit unit = MoneyUnit::Zero;
    float weight = 0;
    int stars = 0;
    bool isUnlock = false;
    bool isGet = false;  // caught at least once

    bool operator==(const FishBookData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("fishName", self.fishName);
        visit("fishIntroduce", self.fishIntroduce);
        visit("value", self.value);
        visit("unit", self.unit);
        visit("weight", self.weight);
        visit("stars", self.stars);
        visit("isUnlock", self.isUnlock);
        visit("isGet", self.isGet);
    }
};

struct IllustratedHandbookData {
    int fishExperience = 0;
    int bookStars = 0;
    std::vector<FishBookData> ordinaryFishBookData;  // index = sea point - 1
    std::vector<FishBookData> bossFishBookData;      // the boss of each sea point

    bool operator==(const IllustratedHandbookData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("fishExperience", self.fishExperience);
        visit("bookStars", self.bookStars);
        visit("ordinaryFishBookData", self.ordinaryFishBookData);
        visit("bossFishBookData", self.bossFishBookData);
    }
};

}  // namespace core
