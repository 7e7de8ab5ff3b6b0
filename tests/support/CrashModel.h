// The models the crash-safety test saves: generation n is a model whose members
// all depend on n, so a load that mixes two generations, or takes half of one,
// matches no generation. Few records and moderate texts: each save is quick to build
// yet takes long enough to write that kills often land in the middle of one.
#pragma once

#include <string>

#include "core/data/GameData.h"

namespace savetest {

inline core::GameData CrashModel(int generation) {
    core::GameData data;
    data.boatData.boatLevel = generation;
    data.boatData.moneySpend.assign(
        11, {1.5f * static_cast<float>(generation % 97), core::MoneyUnit::Mil});
    data.bookData.fishExperience = generation * 3;
    data.bagData.data.resize(static_cast<std::size_t>(generation % 8 + 1));
    for (auto& item : data.bagData.data) item.moneyValue = std::to_string(generation * 7919LL);
    data.treasureData.fragmentMessageData.resize(12);
    for (auto& fragment : data.treasureData.fragmentMessageData) {
        fragment.description = std::string(1500, static_cast<char>('a' + generation % 26));
        fragment.seaIndex = generation;
    }
    data.taskData.index = generation % 30;
    return data;
}

inline bool IsCrashModel(const core::GameData& data) {
    return data == CrashModel(data.boatData.boatLevel);
}

}  // namespace savetest
