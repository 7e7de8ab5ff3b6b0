// The "Game" scene object: owns every manager of the game scene as a member and
// runs them. All managers wake (in member order), then all start, then every
// frame each runs its step in the fixed order of Update. Managers reach each
// other through the accessors here; GameManager, UiManager and the session
// managers (language, audio, ads) also have their global instance.
#pragma once

#include <memory>
#include <vector>

#include "core/GameContext.h"
#include "core/PendingChanges.h"
#include "engine/time/Time.h"

namespace engine {
class Scene;
}

namespace fishing {
class FishCreaterManager;
class TimedChallengeManager;
}  // namespace fishing
namespace progression {
class SeaManager;
class BoatSkillsManager;
class BoatMemberManager;
class GoodsManager;
class VipManager;
}  // namespace progression
namespace rewards {
class BagManager;
class BoxManager;
class ShopManager;
class TaskManager;
class DailyTasksManager;
class SignInManager;
class TreasureHuntManager;
class BoxCreater;
}  // namespace rewards
namespace ui {
class UiManager;
class StoryManager;
class GuideManager;
}  // namespace ui

namespace core {

class Manager;
class GameManager;
class SettingManager;

class Game {
  public:
    explicit Game(GameContext context);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Wakes then starts every manager. Call once, after the scene is built.
    void Begin();
    // One frame of every manager, in a fixed order.
    void Update(const engine::FrameTime& frame);

    const GameContext& Context() const { return context_; }
    engine::Scene& Scene() const { return *context_.scene; }

    core::GameManager& GetGameManager() const { return *gameManager_; }
    core::SettingManager& GetSettingManager() const { return *settingManager_; }
    fishing::FishCreaterManager& GetFishCreaterManager() const { return *fishCreaterManager_; }
    fishing::TimedChallengeManager& GetTimedChallengeManager() const {
        return *timedChallengeManager_;
    }
    progression::SeaManager& GetSeaManager() const { return *seaManager_; }
    progression::BoatSkillsManager& GetBoatSkillsManager() const { return *boatSkillsManager_; }
    progression::BoatMemberManager& GetBoatMemberManager() const { return *boatMemberManager_; }
    progression::GoodsManager& GetGoodsManager() const { return *goodsManager_; }
    progression::VipManager& GetVipManager() const { return *vipManager_; }
    rewards::BagManager& GetBagManager() const { return *bagManager_; }
    rewards::BoxManager& GetBoxManager() const { return *boxManager_; }
    rewards::ShopManager& GetShopManager() const { return *shopManager_; }
    rewards::TaskManager& GetTaskManager() const { return *taskManager_; }
    rewards::DailyTasksManager& GetDailyTasksManager() const { return *dailyTasksManager_; }
    rewards::SignInManager& GetSignInManager() const { return *signInManager_; }
    rewards::TreasureHuntManager& GetTreasureHuntManager() const { return *treasureHuntManager_; }
    rewards::BoxCreater& GetBoxCreater() const { return *boxCreater_; }
    ui::UiManager& GetUiManager() const { return *uiManager_; }
    ui::StoryManager& GetStoryManager() const { return *storyManager_; }
    ui::GuideManager& GetGuideManager() const { return *guideManager_; }
    // The decided model changes still waiting for their moment on a screen's timeline.
    PendingChanges& GetPendingChanges() const { return pendingChanges_; }

  private:
    GameContext context_;
    // Before the managers: their delayed calls may still complete a handle while they go.
    mutable PendingChanges pendingChanges_;
    // Every manager, in wake/start order; the typed pointers below point into it.
    std::vector<std::unique_ptr<Manager>> managers_;
    core::GameManager* gameManager_ = nullptr;
    core::SettingManager* settingManager_ = nullptr;
    fishing::FishCreaterManager* fishCreaterManager_ = nullptr;
    fishing::TimedChallengeManager* timedChallengeManager_ = nullptr;
    progression::SeaManager* seaManager_ = nullptr;
    progression::BoatSkillsManager* boatSkillsManager_ = nullptr;
    progression::BoatMemberManager* boatMemberManager_ = nullptr;
    progression::GoodsManager* goodsManager_ = nullptr;
    progression::VipManager* vipManager_ = nullptr;
    rewards::BagManager* bagManager_ = nullptr;
    rewards::BoxManager* boxManager_ = nullptr;
    rewards::ShopManager* shopManager_ = nullptr;
    rewards::TaskManager* taskManager_ = nullptr;
    rewards::DailyTasksManager* dailyTasksManager_ = nullptr;
    rewards::SignInManager* signInManager_ = nullptr;
    rewards::TreasureHuntManager* treasureHuntManager_ = nullptr;
    rewards::BoxCreater* boxCreater_ = nullptr;
    ui::UiManager* uiManager_ = nullptr;
    ui::StoryManager* storyManager_ = nullptr;
    ui::GuideManager* guideManager_ = nullptr;
    bool begun_ = false;
};

}  // namespace core
