#include "fishing/TimedChallengeManager.h"

#include <algorithm>

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/base/ClockAnchor.h"
#include "core/data/SceneDataFile.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "fishing/ChallengeScreens.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

using core::BaseUtils;
using core::Config;
using core::Key;
using core::PlayerPrefsUtils;

constexpr float kTickSeconds = 1.0f;
// Used when the scene values offer no winnable target.
constexpr int kFallbackTarget = 100;

std::int64_t Now() {
    return BaseUtils::GetTimeStamp(true);
}

}  // namespace

TimedChallengeManager::TimedChallengeManager(core::Game& game) : core::Manager(game) {}

TimedChallengeManager::~TimedChallengeManager() = default;

core::ChallengeData& TimedChallengeManager::Data() const {
    return game_.Get<core::GameManager>().gameData.challengeData;
}

std::int64_t TimedChallengeManager::ChallengeSeconds() {
    return Config::timedChallengeTimeSum * 60;
}

// --- life ---------------------------------------------------------------------------------------

void TimedChallengeManager::Awake() {
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(ads->Register(
            ads::RewardAdType::ContinueToChallenge,
            {[this] { LookAdsContinueToChallengeCallback(); }, "LookAdsContinueToChallenge", {}}));
        adUses_.push_back(ads->Register(ads::RewardAdType::DoubleChallengeReward,
                                        {[this] { DoubleChallengeRewardCallback(); }, {}, {}}));
    }
    diamondsSubscription_ = game_.Events().diamondsChanged.Subscribe(
        core::SubscriberOrder::Challenge, [this](int) { RefreshChallengeJoinButton(); });
    // A target of 0 or less could never be met (the count starts at 1): such entries are left
    // out, and a list with none left falls back to one target.
    for (const int target : core::LoadShippedSceneData().challengeFishTargetNum) {
        if (target > 0) challengeFishTargetNum.push_back(target);
    }
    if (challengeFishTargetNum.empty()) {
        engine::LogWarning("challengeFishTargetNum: no target above 0; using " +
                           std::to_string(kFallbackTarget));
        challengeFishTargetNum.push_back(kFallbackTarget);
    }
    FindNodes();
    BindButtons();
    RegisterOperations();
}

// The list is filled at wake; a panel shown before that (or a list left empty) still gets a
// target that can be met.
int TimedChallengeManager::PickTarget() const {
    if (challengeFishTargetNum.empty()) return kFallbackTarget;
    return challengeFishTargetNum[static_cast<std::size_t>(
        BaseUtils::AppRandom().RangeInt(0, static_cast<int>(challengeFishTargetNum.size())))];
}

void TimedChallengeManager::Start() {
    InitValue();
    CheckIsChallenge();
}

void TimedChallengeManager::Update(const engine::FrameTime& frame) {
    TimedChallengeCheck(frame.gameDeltaSeconds);
    if (Data().isOpen) TimedChallengeCountdown(frame.gameDeltaSeconds);
}

// --- schedule -----------------------------------------------------------------------------------

void TimedChallengeManager::InitValue() {
    if (PlayerPrefsUtils::GetLong(Key::timedChallengeLastTime, 0) == 0) {
        PlayerPrefsUtils::SetLong(Key::timedChallengeLastTime, Now());
    }
}

void TimedChallengeManager::CheckIsChallenge() {
    core::ChallengeData& data = Data();
    if (!data.isOpen) return;
    ChallengeScreens& screens = game_.Get<ChallengeScreens>();
    if (data.isComplete) {
        // The reward was not taken before the game closed: offer it again rather than leave
        // the challenge open for good (no offer would ever come again).
        screens.ShowChallengeVictoryPanel();
        return;
    }
    if (Now() < data.endTime && !data.isFailure) screens.ShowChallengeProgress();
    // A run whose end passed while the game was closed is lost on the first countdown tick.
    if (data.isFailure) screens.ShowChallengeFailurePanel();
}

std::int64_t TimedChallengeManager::SecondsUntilOffer() const {
    const std::int64_t now = Now();
    const std::int64_t last = PlayerPrefsUtils::GetLong(Key::timedChallengeLastTime, now);
    return std::max<std::int64_t>(0, last + Config::timedChallengeTime - now);
}

void TimedChallengeManager::TimedChallengeCheck(float frameSeconds) {
    if (timedChallengeReadyTimer > 0.0f) {
        timedChallengeReadyTimer -= frameSeconds;
        return;
    }
    timedChallengeTimer += frameSeconds;
    if (timedChallengeTimer < kTickSeconds) return;
    timedChallengeTimer = 0.0f;

    const std::int64_t now = Now();
    std::int64_t last = PlayerPrefsUtils::GetLong(Key::timedChallengeLastTime, now);
    if (core::clock_anchor::ReanchorStart(last, now)) {
        // The clock was set back: count the 20 minutes from now instead of waiting for the
        // clock to come back to a time that may be days away.
        PlayerPrefsUtils::SetLong(Key::timedChallengeLastTime, last);
        return;
    }
    if (core::clock_anchor::SecondsBetween(last, now) < Config::timedChallengeTime) return;
    if (game_.Get<ui::UiManager>().isShowTimedChallengePanel || Data().isOpen) return;
    ReadyTimedChallenge();
}

void TimedChallengeManager::TimedChallengeCountdown(float frameSeconds) {
    timedChallengeCountdownTimer += frameSeconds;
    if (timedChallengeCountdownTimer < kTickSeconds) return;
    timedChallengeCountdownTimer = 0.0f;
    CheckChallengeCountdown();
}

// --- offer --------------------------------------------------------------------------------------

void TimedChallengeManager::ReadyTimedChallenge() {
    SetTimedChallengeData();
    game_.Get<ChallengeScreens>().ShowChallengeDialog();
}

void TimedChallengeManager::SetTimedChallengeData() {
    core::ChallengeData& data = Data();
    data.costDiamonds = Config::timedChallengeNeedDiamonds;
    data.failureDiamonds = 0;
    data.victoryDiamonds = 2 * Config::timedChallengeNeedDiamonds;
    game_.Get<core::GameManager>().SaveGameData();
}

void TimedChallengeManager::AcceptTheChallenge() {
    core::ChallengeData& data = Data();
    core::GameManager& manager = game_.Get<core::GameManager>();
    // The join button is disabled without the stake, and a second tap while the invitation
    // scales away finds the challenge open: neither may pay the stake.
    if (data.isOpen) return;
    const int cost = Config::timedChallengeNeedDiamonds;
    if (manager.GetDiamondsNum() < cost) return;
    if (data.targetFishNum <= 0) {
        data.targetFishNum = PickTarget();
    }
    manager.AddDiamond(-cost);
    data.isOpen = true;
    data.isComplete = false;
    data.isFailure = false;
    data.victoryDiamonds = 2 * cost;
    data.costDiamonds = cost;
    data.failureDiamonds = 0;
    data.endTime = Now() + ChallengeSeconds();
    PlayerPrefsUtils::SetInt(Key::timedChallengeFishNum, 0);
    timedChallengeCountdownTimer = 0.0f;
    game_.Get<ChallengeScreens>().HideChallengeDialog(true);
    manager.SaveGameData();
}

// --- progress -----------------------------------------------------------------------------------

int TimedChallengeManager::GetChallengeFishNum() const {
    return PlayerPrefsUtils::GetInt(Key::timedChallengeFishNum, 0);
}

void TimedChallengeManager::UpdateChallengeProgress() {
    const core::ChallengeData& data = Data();
    // Only a running challenge counts: once won or lost (even before the countdown noticed the
    // end) a catch must not win it, nor pay a second time.
    if (!data.isOpen || data.isComplete || data.isFailure || Now() > data.endTime) return;
    const int count = GetChallengeFishNum() + 1;
    PlayerPrefsUtils::SetInt(Key::timedChallengeFishNum, count);
    SetProgressTexts(count);
    // At or past the target: a count stored past it (a damaged preference) still wins.
    if (count >= data.targetFishNum) ChallengeVictory();
}

void TimedChallengeManager::CheckChallengeCountdown() {
    core::ChallengeData& data = Data();
    if (!data.isOpen || data.isComplete || data.isFailure) return;
    const std::int64_t now = Now();
    if (data.endTime < now) {
        ChallengeFailure();
        return;
    }
    // The clock was set back during the run: it never gives more than a whole run.
    if (core::clock_anchor::ReanchorEnd(data.endTime, now, ChallengeSeconds()))
        game_.Get<core::GameManager>().SaveGameData();
    engine::SetText(progressTime.Get(), BaseUtils::GetTime(data.endTime, now));
}

// --- victory ------------------------------------------------------------------------------------

void TimedChallengeManager::ChallengeVictory() {
    Data().isComplete = true;
    game_.Get<core::GameManager>().SaveGameData();
    ChallengeScreens& screens = game_.Get<ChallengeScreens>();
    screens.ShowChallengeVictoryPanel();
    screens.HideChallengeProgress();
}

void TimedChallengeManager::DoubleChallengeReward() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isComplete) return;
    ads::AdsManager* ads = ads::AdsManager::instance;
    if (ads && ads->InterstitialAdIsLoad()) {
        ads->ShowInterstitialAd(ads::RewardAdType::DoubleChallengeReward);
    } else {
        DoubleChallengeRewardCallback();
    }
}

void TimedChallengeManager::DoubleChallengeRewardCallback() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isComplete) return;
    // A second close of the interstitial must not shuffle the boxes under a choice.
    const engine::Node* boxes = game_.Get<ui::UiManager>().blindBoxPanel.Get();
    if (boxes && boxes->IsActiveSelf()) return;
    ChallengeScreens& screens = game_.Get<ChallengeScreens>();
    screens.HideChallengeVictoryPanelForDoubleReward();
    screens.ShowBlindBoxPanel();
}

void TimedChallengeManager::RandomBlindBoxDiamondsNum() {
    const int value = Data().victoryDiamonds;
    blindBoxDiamondNum = BaseUtils::RandomSortList(std::vector<int>{0, value, value, 2 * value});
}

void TimedChallengeManager::ReceiveBlindBoxReward() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isComplete) return;
    if (chooseBlindBoxPosition < 0 ||
        static_cast<std::size_t>(chooseBlindBoxPosition) >= blindBoxDiamondNum.size()) {
        return;  // no box chosen yet
    }
    game_.Get<ChallengeScreens>().HideBlindBoxPanel();
    const int won = blindBoxDiamondNum[static_cast<std::size_t>(chooseBlindBoxPosition)];
    game_.Get<core::GameManager>().AddDiamond(won);
    game_.Get<ui::UiManager>().PlayGetDiamondAnimation(won);
    EndChallenge();
}

bool TimedChallengeManager::ReceiveVictoryReward() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isComplete) return false;
    game_.Get<core::GameManager>().AddDiamond(data.victoryDiamonds);
    game_.Get<ui::UiManager>().PlayGetDiamondAnimation(data.victoryDiamonds);
    EndChallenge();
    return true;
}

// --- failure ------------------------------------------------------------------------------------

void TimedChallengeManager::ChallengeFailure() {
    ChallengeScreens& screens = game_.Get<ChallengeScreens>();
    screens.ShowChallengeFailurePanel();
    screens.HideChallengeProgress();
}

void TimedChallengeManager::MarkChallengeFailure() {
    core::ChallengeData& data = Data();
    if (!data.isOpen || data.isComplete) return;
    data.isFailure = true;
    game_.Get<core::GameManager>().SaveGameData();
}

void TimedChallengeManager::LookAdsContinueToChallenge() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isFailure) return;
    ads::AdsManager* ads = ads::AdsManager::instance;
    if (ads && ads->IsLoaded()) ads->ShowRewardedAd(ads::RewardAdType::ContinueToChallenge);
}

void TimedChallengeManager::LookAdsContinueToChallengeCallback() {
    game_.Get<ChallengeScreens>().HideChallengeFailurePanel(true);
}

bool TimedChallengeManager::ContinueChallenge() {
    core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isFailure) return false;
    data.isFailure = false;
    data.endTime = Now() + ChallengeSeconds();
    timedChallengeCountdownTimer = 0.0f;
    game_.Get<core::GameManager>().SaveGameData();
    return true;
}

void TimedChallengeManager::LeaveChallenge() {
    const core::ChallengeData& data = Data();
    if (!data.isOpen || !data.isFailure) return;
    EndChallenge();
}

void TimedChallengeManager::EndChallenge() {
    core::ChallengeData& data = Data();
    data.isOpen = false;
    data.isComplete = false;
    data.isFailure = false;
    chooseBlindBoxPosition = -1;
    game_.Get<core::GameManager>().SaveGameData();
    PlayerPrefsUtils::SetLong(Key::timedChallengeLastTime, Now());
}

}  // namespace fishing
