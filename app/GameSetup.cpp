/*
 * Prepares an app before it starts: it picks the installer of the first scene, adds two scenario
 * steps and fills the app's operation registry, without building a scene or a manager itself.
 */
#include "app/GameSetup.h"

#include "ads/AdsOperations.h"
#include "app/GameApp.h"
#include "app/LoadingController.h"
#include "app/scenario/MonkeyStep.h"
#include "app/scenario/SweepStep.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/SettingManager.h"
#include "core/base/BaseUtilsOperations.h"
#include "core/money/MoneyOperations.h"
#include "core/prefs/PlayerPrefsOperations.h"
#include "core/save/GameDataOperations.h"

namespace app {

void InstallGame(GameApp& app) {
    app.SetSceneInstaller(InstallLoadingScene);
    // These two take no app, so what they register is shared by the process; the tour runs
    // InstallGame once per language, so repeated calls have to work.
    RegisterSweepStep();
    RegisterMonkeyStep();
    engine::script::OperationRegistry& operations = app.Operations();
    core::RegisterMoneyOperations(operations);
    core::RegisterBaseUtilsOperations(operations);
    core::RegisterPlayerPrefsOperations(operations);
    core::RegisterLanguageOperations(operations);
    core::RegisterAudioOperations(operations);
    core::RegisterSettingOperations(operations);
    ads::RegisterAdsOperations(operations);
    core::RegisterGameDataOperations(operations, []() -> core::GameData* {
        // Looked up on each call, because registration happens before any scene is installed;
        // without a manager the operations get null.
        core::GameManager* manager = core::GameManager::instance;
        return manager ? &manager->gameData : nullptr;
    });
}

}  // namespace app
