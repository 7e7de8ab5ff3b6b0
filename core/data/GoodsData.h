// Equipment ("goods"): pieces owned, their levels and whether each is equipped.
#pragma once

#include <string>
#include <vector>

#include "core/data/SkillData.h"

namespace core {

// Level, pieces owned and equipped state are independent fields, so a piece with num 0 can still
// carry a level.
struct GoodsDetails {
    std::string title;
    GoodsQuality quality = GoodsQuality::Ordinary;
    int level = 0;
    int maxLevel = 0;
    int num = 0;               // pieces owned
    int picIndex = 0;          // picture
    bool isEquipment = false;  // equipped
    std::vector<SkillData> skills;

    bool operator==(const GoodsDetails&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("title", self.title);
        // Written as 0, 1 or 2 for Ordinary, Superior and Epic.
        visit("quality", self.quality);
        visit("level", self.level);
        visit("maxLevel", self.maxLevel);
        visit("num", self.num);
        visit("picIndex", self.picIndex);
        visit("isEquipment", self.isEquipment);
        // Each skill entry is visited through its own field list, giving an array of objects.
        visit("skills", self.skills);
    }
};

// Wraps the list in a record so that it is saved as an object with the key "goodsList", not as a
// bare array.
struct GoodsData {
    std::vector<GoodsDetails> goodsList;

    bool operator==(const GoodsData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("goodsList", self.goodsList);
    }
};

}  // namespace core
