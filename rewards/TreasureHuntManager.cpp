/*
 * Decides when a bottle comes, counts the fragments and pays the treasure once. One saved number
 * drives it: haveFragmentNum is both the count found and the index of the next fragment in
 * fragmentMessageData. CheckSeaCreateBottle compares that fragment's sea with the player's and
 * starts a delay, SendBottle asks BoxCreater for the bottle, and ReceiveFragment raises the number
 * once the fragment view is confirmed. The tap handlers use up a flag before they act, so a
 * repeated tap does nothing until the views set it again.
 */
#include "rewards/TreasureHuntManager.h"

#include <algorithm>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/data/TreasureData.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/BagManager.h"
#include "rewards/BoxCreater.h"
#include "rewards/BoxManager.h"
#include "ui/UiManager.h"

namespace rewards {

namespace {

constexpr float kMinBottleDelaySeconds = 300.0f;
constexpr float kMaxBottleDelaySeconds = 600.0f;
constexpr float kTreasureBtnGrowSeconds = 0.3f;
constexpr int kTreasureBoxLevel = 2;  // the legend box

// Uses the shared generator when the services have one. The fallback is static so that its
// sequence carries on between calls instead of starting over each time.
engine::Random& Dice() {
    static engine::Random fallback;
    engine::Random* random = core::Services().random;
    return random ? *random : fallback;
}

}  // namespace

TreasureHuntManager::TreasureHuntManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::TreasureHuntFace>(*this);
}

TreasureHuntManager::~TreasureHuntManager() = default;

core::TreasureData& TreasureHuntManager::Data() const {
    return game_.Get<core::GameManager>().gameData.treasureData;
}

// Also serves as an index: with 3 fragments found, the next one is entry 3, the fourth in the
// list.
int TreasureHuntManager::HaveFragmentNum() const {
    return Data().haveFragmentNum;
}

// Cast to int so that comparisons with the found count stay signed; against an unsigned size, a
// count of -1 would look huge.
int TreasureHuntManager::FragmentCount() const {
    return static_cast<int>(Data().fragmentMessageData.size());
}

// --- life ---------------------------------------------------------------------------------------

void TreasureHuntManager::Awake() {
    // May be null at this point; SendBottle looks it up again when needed.
    boxCreater = game_.Find<BoxCreater>();
    // Icons that are already set are kept; otherwise twelve entries share one picture.
    if (fragmentIcons.empty()) fragmentIcons.assign(12, "treasure/fragment");
    if (engine::Scene* scene = game_.Context().scene) {
        engine::Node& root = scene->Root();
        if (engine::Node* panel = root.FindDeep("openDriftingBottlePanel")) {
            openDriftingBottlePanel = panel->Handle();
            FindBottleViews(*panel);
        }
        if (engine::Node* button = root.FindDeep("treasureHuntBtn")) {
            treasureHuntBtn = button->Handle();
        }
        BuildHuntViews();
    }
    // Follows the lookups above, so the panel and button handles are already filled where the
    // layout has those nodes.
    BindButtons();
    RegisterOperations();
}

void TreasureHuntManager::Start() {
    // Set from the saved count, so after a restart with fragments found the button is there at
    // once, without the growing of ShowTreasureBtn.
    if (engine::Node* button = treasureHuntBtn.Get()) button->SetActive(HaveFragmentNum() > 0);
    CheckSeaCreateBottle();
}

// --- the hunt -----------------------------------------------------------------------------------

void TreasureHuntManager::CheckSeaCreateBottle() {
    // Done before any of the returns below, so a bottle from the previous sea goes even when the
    // new sea holds no fragment.
    if (engine::Node* floating = driftingBottle.Get()) floating->Destroy();
    driftingBottle = {};
    const int found = HaveFragmentNum();
    // Covers a damaged negative count and a complete map, and keeps the index in the sea check
    // within the list.
    if (found < 0 || found >= FragmentCount()) return;
    const int sea = core::PlayerPrefsUtils::GetInt(core::Key::nowPoint, 1);
    if (sea != Data().fragmentMessageData[static_cast<std::size_t>(found)].seaIndex) return;
    engine::Scene* scene = game_.Context().scene;
    engine::TaskRunner* tasks = scene ? scene->GetService<engine::TaskRunner>() : nullptr;
    if (!tasks) return;
    const float delaySeconds = Dice().RangeFloat(kMinBottleDelaySeconds, kMaxBottleDelaySeconds);
    // Tied to life_, because the callback uses this and may be pending for up to ten minutes.
    tasks->After(
        delaySeconds, [this] { SendBottle(); }, engine::Owner(life_));
}

void TreasureHuntManager::SendBottle() {
    // A delay outlives sea changes by design, but once the map is whole a bottle has nothing
    // left to carry.
    const int found = HaveFragmentNum();
    if (found < 0 || found >= FragmentCount()) return;
    // Falls back to a fresh lookup when Awake found no creater; if there is still none, no bottle
    // is sent.
    if (BoxCreater* creater = boxCreater ? boxCreater : game_.Find<BoxCreater>()) {
        creater->CreateDriftingBottle();
    }
}

void TreasureHuntManager::ReceiveFragment() {
    if (!isShowFragment) return;
    // Cleared before anything is counted, so a double tap on the button adds one fragment and not
    // two.
    isShowFragment = false;
    core::TreasureData& data = Data();
    // A negative count is lifted to 0 first, so the test for the first fragment below still holds
    // for it.
    if (data.haveFragmentNum < 0) data.haveFragmentNum = 0;
    if (data.haveFragmentNum >= FragmentCount()) return;
    // Tested before the count goes up, so only the first fragment adds the clue item.
    if (data.haveFragmentNum == 0) {
        game_.Get<rewards::BagManager>().AddBagData(core::BagItemType::FragmentClue,
                                                    core::FishBookType::Ordinary, 0, 0, 0, false,
                                                    core::GainType::SeaFishDouble);
    }
    data.haveFragmentNum += 1;
    game_.Get<core::GameManager>().SaveGameData();
    // Comes after the count has gone up, because what follows, the full map or the reel, depends
    // on whether this was the last fragment.
    HideGetFragmentPanel();
}

void TreasureHuntManager::ShowTreasureBtn() {
    engine::Node* button = treasureHuntBtn.Get();
    if (!button) return;
    button->SetActive(true);
    // Starts from nothing so the button can grow. With no tween runner the full size has to be set
    // directly, or the button would stay at zero scale.
    button->SetLocalScale(0.0f);
    if (engine::TweenRunner* runner = engine::TweenRunner::Of(*button)) {
        runner->Scale(*button, 1.0f, kTreasureBtnGrowSeconds).SetEase(engine::Ease::Linear);
    } else {
        button->SetLocalScale(1.0f);
    }
}

void TreasureHuntManager::Next() {
    if (!isCanNext) return;
    isCanNext = false;
    // While isDismiss is false the tap passes true and the clue page follows; once it is set, the
    // tap passes false and the panel closes.
    PutAwayReel(!isDismiss);
}

void TreasureHuntManager::ReceiveTreasure() {
    core::TreasureData& data = Data();
    // Both conditions count: the treasure must be unclaimed and the map complete, so 11 of 12
    // fragments pay nothing.
    if (data.isReceiveReward || data.haveFragmentNum < FragmentCount()) return;
    // Marked before paying and stored by the save below, so neither a second tap nor a restart
    // pays again.
    data.isReceiveReward = true;
    game_.Get<core::GameManager>().AddDiamond(data.reward.diamondsNum);
    game_.Get<core::GameManager>().SaveGameData();
    game_.Get<ui::UiManager>().PlayGetDiamondAnimation(data.reward.diamondsNum);
    // One legend box whatever boxNum says: boxNum is only shown.
    game_.Get<rewards::BoxManager>().ShowOpenBoxPanelNoDiamond(kTreasureBoxLevel);
    if (engine::Node* panel = game_.Get<ui::UiManager>().TreasureDetailsPanel()) {
        // Redrawn after isReceiveReward is set, so an existing details panel is filled from the
        // claimed state.
        InitTreasureDetailsData(*panel);
    }
}

void TreasureHuntManager::CloseFullMapPanel() {
    if (!isFullMapCanDismiss) return;
    isFullMapCanDismiss = false;
    HideFullMapPanel();
}

// --- operations ---------------------------------------------------------------------------------

void TreasureHuntManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    // Registers methods that take no arguments. The outer lambda uses ops by reference only while
    // this function runs; the inner one is called later, so it holds this and the method pointer
    // by value.
    const auto plain = [this, &ops](const char* name, void (TreasureHuntManager::*method)()) {
        ops.Add(std::string("TreasureHuntManager.") + name, [this, method] { (this->*method)(); });
    };
    plain("CheckSeaCreateBottle", &TreasureHuntManager::CheckSeaCreateBottle);
    plain("SendBottle", &TreasureHuntManager::SendBottle);
    plain("ReceiveFragment", &TreasureHuntManager::ReceiveFragment);
    plain("ShowTreasureBtn", &TreasureHuntManager::ShowTreasureBtn);
    plain("Next", &TreasureHuntManager::Next);
    plain("ReceiveTreasure", &TreasureHuntManager::ReceiveTreasure);
    plain("CloseFullMapPanel", &TreasureHuntManager::CloseFullMapPanel);
    plain("PlayGetDriftingBottleAnimation", &TreasureHuntManager::PlayGetDriftingBottleAnimation);
    plain("OpenDriftingBottleComplete", &TreasureHuntManager::OpenDriftingBottleComplete);
    plain("HideGetFragmentPanel", &TreasureHuntManager::HideGetFragmentPanel);
    plain("SetFullMapViewNormal", &TreasureHuntManager::SetFullMapViewNormal);
    plain("PlayFullMapAnimation", &TreasureHuntManager::PlayFullMapAnimation);
    plain("ShowFullMapPanel", &TreasureHuntManager::ShowFullMapPanel);
    plain("HideFullMapPanel", &TreasureHuntManager::HideFullMapPanel);
    ops.Add("TreasureHuntManager.UnfoldReel", [this](bool isPlot) { UnfoldReel(isPlot); });
    ops.Add("TreasureHuntManager.PutAwayReel",
            [this](bool isShowNext) { PutAwayReel(isShowNext); });
    ops.Add("TreasureHuntManager.ReelText", [this](bool isPlot) { return ReelText(isPlot); });
    ops.Add("TreasureHuntManager.HaveFragmentNum", [this] { return HaveFragmentNum(); });
    // For scripts that start a hunt part-way: the count is clamped to the fragments there are.
    ops.Add("TreasureHuntManager.SetHaveFragmentNum", [this](int count) {
        // With 12 fragments, 20 becomes 12 and -3 becomes 0. This bypasses ReceiveFragment, so
        // setting a count adds no clue reel to the bag.
        Data().haveFragmentNum = std::clamp(count, 0, FragmentCount());
        game_.Get<core::GameManager>().SaveGameData();
    });
    ops.Add("TreasureHuntManager.IsCanNext", [this] { return isCanNext; });
    ops.Add("TreasureHuntManager.IsFullMapCanDismiss", [this] { return isFullMapCanDismiss; });
    ops.Add("TreasureHuntManager.HasDriftingBottle",
            [this] { return static_cast<bool>(driftingBottle); });
    ops.Add("TreasureHuntManager.DriftingBottleX", [this] {
        const engine::Node* node = driftingBottle.Get();
        // Without a bottle both coordinates read 0, so a script needs HasDriftingBottle to tell
        // that from a bottle that really is at 0.
        return node ? node->Position().x : 0.0f;
    });
    ops.Add("TreasureHuntManager.DriftingBottleY", [this] {
        const engine::Node* node = driftingBottle.Get();
        return node ? node->Position().y : 0.0f;
    });
}

}  // namespace rewards
