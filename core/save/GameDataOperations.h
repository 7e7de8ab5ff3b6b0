// The save-file operations a script can call (see engine/script/OperationRegistry.h).
#pragma once

#include <functional>

#include "core/data/GameData.h"
#include "engine/script/OperationRegistry.h"

namespace core {

// Gives the live model, or nullptr while there is none (before the "Game" scene).
using LiveGameData = std::function<GameData*()>;

// Registers, acting on the live model:
//   "GameDataUtils.SaveGameData"  ()  -> true when the save was written
//   "GameDataUtils.LoadGameData"  ()  -> "save", "backup" or "none": where it read from
//   "GameDataUtils.ResetGameData" ()  -> nothing; the model becomes a new game's
//   "GameDataUtils.GetGameDataTotalPath" () -> the save file's path
// A call while there is no live model throws engine::script::OperationError.
void RegisterGameDataOperations(engine::script::OperationRegistry& registry,
                                LiveGameData liveGameData);

}  // namespace core
