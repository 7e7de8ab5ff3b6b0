// The main task chain and which task is current.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"

namespace core {

// As a list element this is read into a fresh record, so a member absent from the JSON takes the
// default below, not the old task's value. A targetNum given as text stays 0 and the list is still
// accepted.
struct TaskDetail {
    std::string number;
    TaskTitleType titleType = TaskTitleType::FishingTimeNow;
    TaskType taskType = TaskType::FishingNum;
    int targetNum = 0;
    int rewardDiamondsNum = 0;
    bool isLook = false;
    bool isFinish = false;

    bool operator==(const TaskDetail&) const = default;

    // Self is deduced, so one list serves both const writing and mutable reading.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("number", self.number);
        visit("titleType", self.titleType);
        visit("taskType", self.taskType);
        visit("targetNum", self.targetNum);
        visit("rewardDiamondsNum", self.rewardDiamondsNum);
        visit("isLook", self.isLook);
        visit("isFinish", self.isFinish);
    }
};

struct TaskData {
    // Read separately from task: if the list is refused, the old list stays while index takes its
    // new value.
    int index = 0;  // the current task
    std::vector<TaskDetail> task;

    bool operator==(const TaskData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("index", self.index);
        visit("task", self.task);
    }
};

}  // namespace core
