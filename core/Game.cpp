#include "core/Game.h"

#include "core/GameManager.h"
#include "core/SettingManager.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/TimedChallengeManager.h"
#include "progression/BoatMemberManager.h"
#include "progression/BoatSkillsManager.h"
#include "progression/GoodsManager.h"
#include "progression/SeaManager.h"
#include "progression/VipManager.h"
#include "rewards/BagManager.h"
#include "rewards/BoxCreater.h"
#include "rewards/BoxManager.h"
#include "rewards/DailyTasksManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/TaskManager.h"
#include "rewards/TreasureHuntManager.h"
#include "ui/GuideManager.h"
#include "ui/SaveFailureNotice.h"
#include "ui/StoryManager.h"
#include "ui/UiManager.h"

namespace core {
namespace {

template <class T>
T* Add(Game& game, std::vector<std::unique_ptr<Manager>>& managers) {
    auto manager = std::make_unique<T>(game);
    T* raw = manager.get();
    managers.push_back(std::move(manager));
    return raw;
}

}  // namespace

Game::Game(GameContext context) : context_(std::move(context)) {
    // GameManager first: it loads the saved model before anyone reads it. The UI
    // comes next so panels exist when the feature managers wake and fill them.
    gameManager_ = Add<GameManager>(*this, managers_);
    uiManager_ = Add<ui::UiManager>(*this, managers_);
    settingManager_ = Add<SettingManager>(*this, managers_);
    seaManager_ = Add<progression::SeaManager>(*this, managers_);
    boatSkillsManager_ = Add<progression::BoatSkillsManager>(*this, managers_);
    boatMemberManager_ = Add<progression::BoatMemberManager>(*this, managers_);
    goodsManager_ = Add<progression::GoodsManager>(*this, managers_);
    vipManager_ = Add<progression::VipManager>(*this, managers_);
    fishCreaterManager_ = Add<fishing::FishCreaterManager>(*this, managers_);
    timedChallengeManager_ = Add<fishing::TimedChallengeManager>(*this, managers_);
    bagManager_ = Add<rewards::BagManager>(*this, managers_);
    boxManager_ = Add<rewards::BoxManager>(*this, managers_);
    shopManager_ = Add<rewards::ShopManager>(*this, managers_);
    taskManager_ = Add<rewards::TaskManager>(*this, managers_);
    dailyTasksManager_ = Add<rewards::DailyTasksManager>(*this, managers_);
    signInManager_ = Add<rewards::SignInManager>(*this, managers_);
    boxCreater_ = Add<rewards::BoxCreater>(*this, managers_);
    treasureHuntManager_ = Add<rewards::TreasureHuntManager>(*this, managers_);
    storyManager_ = Add<ui::StoryManager>(*this, managers_);
    guideManager_ = Add<ui::GuideManager>(*this, managers_);
    // Last: its notice draws over every panel.
    Add<ui::SaveFailureNotice>(*this, managers_);
}

Game::~Game() {
    // Reverse order: later managers may refer to earlier ones while they go.
    while (!managers_.empty()) managers_.pop_back();
}

void Game::Begin() {
    if (begun_) return;
    begun_ = true;
    for (auto& manager : managers_) manager->Awake();
    for (auto& manager : managers_) manager->Start();
}

void Game::Update(const engine::FrameTime& frame) {
    // Member order: the game manager's loop first, then spawning, then the rest.
    for (auto& manager : managers_) manager->Update(frame);
}

}  // namespace core
