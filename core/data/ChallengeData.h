// The state of the timed fishing challenge.
#pragma once

#include <cstdint>

namespace core {

struct ChallengeData {
    // The three flags are separate values that all start false; whoever changes one sets the
    // others itself.
    bool isOpen = false;
    bool isComplete = false;
    bool isFailure = false;
    std::int64_t endTime = 0;  // Unix seconds
    int costDiamonds = 0;
    int failureDiamonds = 0;
    int victoryDiamonds = 0;
    int targetFishNum = 0;

    bool operator==(const ChallengeData&) const = default;

    // Self is deduced as const or mutable, so one list can serve both writing and loading. A
    // member left out here still counts in operator== but is missing from the JSON text.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("isOpen", self.isOpen);
        visit("isComplete", self.isComplete);
        visit("isFailure", self.isFailure);
        visit("endTime", self.endTime);
        visit("costDiamonds", self.costDiamonds);
        visit("failureDiamonds", self.failureDiamonds);
        visit("victoryDiamonds", self.victoryDiamonds);
        visit("targetFishNum", self.targetFishNum);
    }
};

}  // namespace core
