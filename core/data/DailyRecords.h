// The sign-in calendar and the daily tasks. They are not part of GameData: each is
// kept as a whole record of the record store, under "SignInData" and "TaskData".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"

namespace core {

// One day of the sign-in calendar.
struct SignInDetailsData {
    std::string dayMessage;
    // Stored as its integer, so Diamond is 0 and Equipment is 1 in a saved record.
    SignInRewardType type = SignInRewardType::Diamond;
    int num = 0;
    int index = 0;
    bool isReceived = false;

    bool operator==(const SignInDetailsData&) const = default;

    // The quoted names become the JSON keys: renaming one cuts the link to values saved under the
    // old name, while renaming only the C++ member does not.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("dayMessage", self.dayMessage);
        visit("type", self.type);
        visit("num", self.num);
        visit("index", self.index);
        visit("isReceived", self.isReceived);
    }
};

struct SignInData {
    int index = 0;
    // 64 bits wide, because a signed 32-bit count of Unix seconds runs out in 2038.
    std::int64_t signInTime = 0;  // Unix seconds
    std::vector<SignInDetailsData> data;

    // Compares the days element by element too, so a single changed isReceived makes two calendars
    // unequal.
    bool operator==(const SignInData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("index", self.index);
        visit("signInTime", self.signInTime);
        visit("data", self.data);
    }
};

struct DailyTaskItem {
    DailyTaskType type = DailyTaskType::Fishing;
    // Counts and flags are stored side by side: a change of progress does not set isFinish by
    // itself.
    int progress = 0;
    int targetNum = 0;
    int rewardNum = 0;
    bool isReceive = false;
    bool isFinish = false;

    bool operator==(const DailyTaskItem&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("type", self.type);
        visit("progress", self.progress);
        visit("targetNum", self.targetNum);
        visit("rewardNum", self.rewardNum);
        visit("isReceive", self.isReceive);
        visit("isFinish", self.isFinish);
    }
};

// Holds flags at two levels: isFinish and isReceive in each item, isFinish and isReceiveReward for
// the whole record. The repeated key "isFinish" does not clash, since each item is a JSON object
// of its own inside "data".
struct DailyTaskData {
    std::int64_t refreshTime = 0;  // Unix seconds
    int rewardGoldNum = 0;
    std::vector<DailyTaskItem> data;
    bool isReceiveReward = false;
    bool isFinish = false;

    bool operator==(const DailyTaskData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("refreshTime", self.refreshTime);
        visit("rewardGoldNum", self.rewardGoldNum);
        visit("data", self.data);
        visit("isReceiveReward", self.isReceiveReward);
        visit("isFinish", self.isFinish);
    }
};

}  // namespace core
