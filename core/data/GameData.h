// The saved game model: the content tables (costs, skills, fish, tasks, texts) and
// the player's progress in them, in one object. GameManager owns the live one;
// features change it in place and save it. GameDataUtils reads and writes it.
#pragma once

#include "core/data/BagData.h"
#include "core/data/BoatData.h"
#include "core/data/BookData.h"
#include "core/data/ChallengeData.h"
#include "core/data/GoodsData.h"
#include "core/data/MembersData.h"
#include "core/data/TaskData.h"
#include "core/data/TreasureData.h"
#include "core/data/VipData.h"

namespace core {

struct GameData {
    BoatData boatData;
    MembersData membersData;
    GoodsData goodsData;
    VipData vipData;
    BagData bagData;
    IllustratedHandbookData bookData;
    TaskData taskData;
    ChallengeData challengeData;
    TreasureData treasureData;

    bool operator==(const GameData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("boatData", self.boatData);
        visit("membersData", self.membersData);
        visit("goodsData", self.goodsData);
        visit("vipData", self.vipData);
        visit("bagData", self.bagData);
        visit("bookData", self.bookData);
        visit("taskData", self.taskData);
        visit("challengeData", self.challengeData);
        visit("treasureData", self.treasureData);
    }
};

}  // namespace core
