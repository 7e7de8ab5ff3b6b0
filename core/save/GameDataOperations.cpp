/*
 * Binds the save-file functions to script names. The lambdas ask for the live model when the
 * script calls them, not at registration, so they follow a model that is created or replaced
 * later.
 */
#include "core/save/GameDataOperations.h"

#include <string>
#include <utility>

#include "core/save/GameDataUtils.h"

namespace core {

void RegisterGameDataOperations(engine::script::OperationRegistry& registry,
                                LiveGameData liveGameData) {
    auto live = [liveGameData = std::move(liveGameData)]() -> GameData& {
        // Calling an empty std::function would throw std::bad_function_call, so an empty one
        // counts as having no model.
        GameData* gameData = liveGameData ? liveGameData() : nullptr;
        if (!gameData) throw engine::script::OperationError("there is no live game data yet");
        return *gameData;
    };
    registry.Add("GameDataUtils.SaveGameData",
                 [live]() { return GameDataUtils::SaveGameData(live()); });
    registry.Add("GameDataUtils.LoadGameData", [live]() {
        GameDataSource source = GameDataSource::None;
        GameDataUtils::LoadGameData(live(), &source);
        return std::string(GameDataSourceName(source));
    });
    registry.Add("GameDataUtils.ResetGameData", [live]() { GameDataUtils::ResetGameData(live()); });
    registry.Add("GameDataUtils.GetGameDataTotalPath",
                 []() { return GameDataUtils::GameDataTotalPath(); });
}

}  // namespace core
