// The treasure hunt: map fragments found, their clues and the final reward.
#pragma once

#include <string>
#include <vector>

namespace core {

// The names given to visit are the JSON keys; renaming one makes existing files lose that value,
// since an unknown member is ignored.
struct FragmentData {
    std::string description;
    int seaIndex = 0;

    bool operator==(const FragmentData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("description", self.description);
        visit("seaIndex", self.seaIndex);
    }
};

struct TreasureReward {
    int diamondsNum = 0;
    int boxNum = 0;

    bool operator==(const TreasureReward&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("diamondsNum", self.diamondsNum);
        visit("boxNum", self.boxNum);
    }
};

struct TreasureData {
    // Stored on its own, not derived from the size of fragmentMessageData; code that changes one
    // has to consider the other.
    int haveFragmentNum = 0;
    std::vector<FragmentData> fragmentMessageData;
    bool isReceiveReward = false;
    // A nested record is read member by member: JSON holding only boxNum 2 sets that and leaves
    // diamondsNum as it was.
    TreasureReward reward;

    bool operator==(const TreasureData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("haveFragmentNum", self.haveFragmentNum);
        visit("fragmentMessageData", self.fragmentMessageData);
        visit("isReceiveReward", self.isReceiveReward);
        visit("reward", self.reward);
    }
};

}  // namespace core
