#include "app/GameManagers.h"

#include "app/DevKeys.h"
#include "core/GameManager.h"
#include "core/SettingManager.h"
#include "fishing/ChallengeScreens.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/TimedChallengeManager.h"
#include "progression/BoatMemberManager.h"
#include "progression/BoatSkillsManager.h"
#include "progression/BonusTotals.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionPanels.h"
#include "progression/SeaManager.h"
#include "progression/SeaReturnScreen.h"
#include "progression/VipManager.h"
#include "rewards/BagManager.h"
#include "rewards/BoxCreater.h"
#include "rewards/BoxManager.h"
#include "rewards/DailyTasksManager.h"
#include "rewards/OfflineRevenue.h"
#include "rewards/RewardPanels.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/TaskManager.h"
#include "rewards/TreasureHuntManager.h"
#include "ui/BackButton.h"
#include "ui/GuideManager.h"
#include "ui/SaveFailureNotice.h"
#include "ui/StoryManager.h"
#include "ui/UiManager.h"

namespace app {

std::unique_ptr<core::Game> MakeGame(core::GameContext context) {
    auto game = std::make_unique<core::Game>(std::move(context));
    // GameManager first: it loads the saved model before anyone reads it. The UI
    // comes next so panels exist when the feature managers wake and fill them.
    game->Add<core::GameManager>();
    // The development keys step right after the game manager, whose counters they change.
    game->Add<DevKeys>();
    game->Add<ui::UiManager>();
    game->Add<core::SettingManager>();
    game->Provide<core::SeaPriceFace>(game->Add<progression::SeaManager>());
    game->Add<progression::SeaReturnScreen>();
    game->Provide<core::QuickUpgradeFace>(game->Add<progression::BoatSkillsManager>());
    game->Provide<core::NewMemberOfferFace>(game->Add<progression::BoatMemberManager>());
    game->Provide<core::EquipmentFace>(game->Add<progression::GoodsManager>());
    game->Add<progression::VipManager>();
    game->Add<progression::BonusTotals>();
    game->Add<fishing::FishCreaterManager>();
    game->Provide<core::ChallengeFace>(game->Add<fishing::TimedChallengeManager>());
    game->Add<fishing::ChallengeScreens>();
    auto& bag = game->Add<rewards::BagManager>();
    game->Provide<core::BagColumnFace>(bag);
    game->Provide<core::BagFace>(bag);
    game->Provide<core::BoxFace>(game->Add<rewards::BoxManager>());
    game->Provide<core::WheelFace>(game->Add<rewards::ShopManager>());
    game->Add<rewards::TaskManager>();
    game->Add<rewards::DailyTasksManager>();
    game->Provide<core::SignInFace>(game->Add<rewards::SignInManager>());
    game->Add<rewards::BoxCreater>();
    game->Add<rewards::TreasureHuntManager>();
    game->Add<rewards::OfflineRevenue>();
    game->Add<ui::StoryManager>();
    game->Add<ui::GuideManager>();
    game->Add<ui::BackButton>();
    // Last: its notice draws over every panel.
    game->Add<ui::SaveFailureNotice>();
    // The features' parts of the shared panels, now that every manager is there.
    progression::ConnectPanels(*game);
    rewards::ConnectPanels(*game);
    return game;
}

}  // namespace app
