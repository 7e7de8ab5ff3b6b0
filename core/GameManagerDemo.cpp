// GameManager: the development keys. They act only in a run started with --dev: on
// a desktop keyboard a stray "0" would otherwise wipe the player's game.
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/save/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyInput.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "rewards/DailyTasksManager.h"
#include "rewards/SignInManager.h"

namespace core {

void GameManager::Demo() {
    const GameContext& context = game_.Context();
    if (!context.dev || context.scene == nullptr) return;
    const auto* keys = context.scene->GetService<engine::KeyInput>();
    if (keys == nullptr) return;
    // Only the first matching key of the chain acts.
    if (keys->WasPressed("0")) {
        ResetToNewGame();
    } else if (keys->WasPressed("1")) {
        AddMoney(core::Money::Pow10(62));
    } else if (keys->WasPressed("9")) {
        AddDiamond(5000000);
    }
}

void GameManager::ResetToNewGame() {
    engine::LogInfo("重置数据");
    GameDataUtils::ResetGameData(gameData);
    PlayerPrefsUtils::SetInt(Key::diamond, 0);
    PlayerPrefsUtils::SetInt(Key::jackpotReward, 0);
    PlayerPrefsUtils::Store().DeleteAll();
    AddBagData(BagItemType::Task);
    game_.Get<rewards::SignInManager>().ResetSignInData();
    game_.Get<rewards::DailyTasksManager>().ResetTaskData(0);
    SaveGameData();
    // The money, diamonds and fish count of this run stay as they are: the next start
    // reads the erased store. Until then any change writes the running values back.
}

}  // namespace core
