/*
 * Polls the scene's key state once per update and turns a few keys into direct changes to the
 * game. Update returns early unless the run is a development one with a scene and a key service.
 * The reset goes through the saved data, the preferences and two reward managers before it saves.
 */
#include "app/DevKeys.h"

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

namespace app {

void DevKeys::Update(const engine::FrameTime& /*frame*/) {
    const core::GameContext& context = game_.Context();
    if (!context.dev || context.scene == nullptr) return;
    // GameApp::BeginScene registers its KeyInput with each scene it builds; where none is
    // registered, the keys do nothing.
    const auto* keys = context.scene->GetService<engine::KeyInput>();
    if (keys == nullptr) return;
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    if (keys->WasPressed("0")) {
        ResetToNewGame();
    } else if (keys->WasPressed("1")) {
        gameManager.AddMoney(core::Money::Pow10(62));
    } else if (keys->WasPressed("9")) {
        gameManager.AddDiamond(5000000);
    }
}

void DevKeys::ResetToNewGame() {
    engine::LogInfo("重置数据");
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    core::GameDataUtils::ResetGameData(gameManager.gameData);
    core::PlayerPrefsUtils::SetInt(core::Key::diamond, 0);
    core::PlayerPrefsUtils::SetInt(core::Key::jackpotReward, 0);
    core::PlayerPrefsUtils::Store().DeleteAll();
    gameManager.AddBagData(core::BagItemType::Task);
    game_.Get<rewards::SignInManager>().ResetSignInData();
    game_.Get<rewards::DailyTasksManager>().ResetTaskData(0);
    // Saving comes last so that the file is written after the reset and the added task.
    gameManager.SaveGameData();
}

}  // namespace app
