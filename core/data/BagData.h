// The reward items waiting in the bag, top to bottom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/BagItemId.h"
#include "core/data/GameEnums.h"

namespace core {

// One bag item. Which members mean something depends on the type.
struct BagItemData {
    BagItemType type = BagItemType::Money;
    std::int64_t openTime = 0;  // Unix seconds: free opening, or expiry; 0 when unused
    FishBookType fishBookType = FishBookType::Ordinary;
    int bookIndex = 0;
    std::string moneyValue;  // decimal text of a money amount
    int incomeMultiple = 0;
    int memberIndex = 0;
    bool gainTakeEffect = false;
    GainType gainType = GainType::SeaFishDouble;
    // Which item this is, not what it holds: never saved, and left out of ==.
    BagItemId id = NewBagItemId();

    bool operator==(const BagItemData& other) const {
        return type == other.type && openTime == other.openTime &&
               fishBookType == other.fishBookType && bookIndex == other.bookIndex &&
               moneyValue == other.moneyValue && incomeMultiple == other.incomeMultiple &&
               memberIndex == other.memberIndex && gainTakeEffect == other.gainTakeEffect &&
               gainType == other.gainType;
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("openTime", self.openTime);
        visit("fishBookType", self.fishBookType);
        visit("bookIndex", self.bookIndex);
        visit("moneyValue", self.moneyValue);
        visit("incomeMultiple", self.incomeMultiple);
        visit("memberIndex", self.memberIndex);
        visit("gainTakeEffect", self.gainTakeEffect);
        visit("gainType", self.gainType);
    }
};

struct BagData {
    std::vector<BagItemData> data;

    bool operator==(const BagData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("data", self.data);
    }
};

}  // namespace core
