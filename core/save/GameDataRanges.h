// Keeps every value of a loaded model within the range the game can use.
//
// A save may carry values no play could produce (boat level 0 or 2^31 - 1, a skill
// level past its maximum, a negative count): taken as they are, they index past the
// content's lists or multiply income without bound. After a save is laid over the
// shipped content, each value out of range is clamped into it, with a log line
// naming it. The ranges come from the model's own tables (maximum levels, list
// lengths, the fish book's one entry per sea point).
#pragma once

#include "core/data/GameData.h"

namespace core {

// Clamps every out-of-range value of gameData, logging each; returns how many.
int ClampGameDataRanges(GameData& gameData);

}  // namespace core
