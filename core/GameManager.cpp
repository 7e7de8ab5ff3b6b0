// GameManager: start order, the frame loop, the counters and the offline check.
// The boat and scene side is in GameManagerScene.cpp, the bonus totals in
// GameManagerBonus.cpp and the script operations in GameManagerScript.cpp.
#include "core/GameManager.h"

#include <algorithm>
#include <limits>

#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/base/BaseUtils.h"
#include "core/base/SkillsUtils.h"
#include "core/faces/BagFace.h"
#include "core/faces/BoxFace.h"
#include "core/faces/OfflineRevenueFace.h"
#include "core/faces/SeaPriceFace.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/prefs/PreferenceRanges.h"
#include "core/prefs/StoreCommits.h"
#include "core/save/GameDataUtils.h"

namespace core {

GameManager* GameManager::instance = nullptr;

GameManager::GameManager(core::Game& game) : core::Manager(game) {}

GameManager::~GameManager() {
    if (Services().commits) Services().commits->ForgetModel(gameData);
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    instance = this;
    gameData = GameDataUtils::LoadStartGameData();
    // The fish book holds one entry per sea point.
    ClampStoredPreferences(static_cast<int>(gameData.bookData.ordinaryFishBookData.size()));
    ClearBoatSkillsAddition();
    money = core::Money::ParseOr(PlayerPrefsUtils::GetString(Key::money, "0"), core::Money(0));
    diamondsNum = PlayerPrefsUtils::GetInt(Key::diamond, 0);
    numberOfFishing = PlayerPrefsUtils::GetInt(Key::numberOfFish, 0);
    seaPrice_ = game_.Find<SeaPriceFace>();
    moneySubscription_ = game_.Events().moneyChanged.Subscribe(
        SubscriberOrder::ProgressBar,
        [this](const core::Money&, std::string_view) { RefreshPointProgress(); });
    FindSceneNodes();
    RegisterOperations();
    RegisterDumpSections();
}

void GameManager::Start() {
    StartBoatRocking();
    InitBoat();
    StartFisherBobbing();
    InitData();
    StartCanvasAnimation();
    if (AudioManager::instance) {
        AudioManager::instance->CheckBackgroundMusic();
        AudioManager::instance->PlayBoatLandAudio();
    }
}

void GameManager::Update(const engine::FrameTime& frame) {
    const float seconds = frame.gameDeltaSeconds;
    BatterCountDown(seconds);
    PerspectiveChanges();
    OneSecondAddMoney(seconds);
    GameTimeSave(seconds);
    // The sea change runs on real time, whatever the game clock does.
    if (goNextSeaSecondsLeft_ > 0) {
        goNextSeaSecondsLeft_ -= frame.realDeltaSeconds;
        if (goNextSeaSecondsLeft_ <= 0) EndBoatWaves();
    }
}

void GameManager::SaveGameData() {
    // With the app's stores the save goes out with the preferences in one commit at
    // the end of this frame, so a price and its goods reach the disk together.
    if (StoreCommits* commits = Services().commits) {
        commits->RequestSave(gameData);
        return;
    }
    GameDataUtils::SaveGameData(gameData);
}

// --- counters ------------------------------------------------------------------

void GameManager::AddMoney(const core::Money& add) {
    money += add;
    // Written out once for both the preference and the money text: a catch at
    // late-game money spent much of its time turning big numbers into digits.
    const std::string decimal = money.ToString();
    PlayerPrefsUtils::SetString(Key::money, decimal);
    game_.Events().moneyChanged.Publish(money, decimal);
}

void GameManager::ClearMoney() {
    money = core::Money(0);
    const std::string decimal = money.ToString();
    PlayerPrefsUtils::SetString(Key::money, decimal);
    game_.Events().moneyChanged.Publish(money, decimal);
}

void GameManager::AddDiamond(int add) {
    // Saturate instead of wrapping: repeated rewards must never turn the count negative.
    const long long sum = static_cast<long long>(diamondsNum) + add;
    diamondsNum = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    PlayerPrefsUtils::SetInt(Key::diamond, diamondsNum);
    game_.Events().diamondsChanged.Publish(diamondsNum);
}

void GameManager::AddNumberOfFishing(int num) {
    if (num == 0) {
        if (numberOfFishing < std::numeric_limits<int>::max()) ++numberOfFishing;
    } else {
        numberOfFishing = num;
    }
    PlayerPrefsUtils::SetInt(Key::numberOfFish, numberOfFishing);
    game_.Events().fishCountChanged.Publish(numberOfFishing);
}

void GameManager::ClearNumberOfFishing() {
    numberOfFishing = 0;
    PlayerPrefsUtils::SetInt(Key::numberOfFish, numberOfFishing);
    game_.Events().fishCountChanged.Publish(numberOfFishing);
}

void GameManager::NotifyDiamondData() {
    // Everything the diamonds can buy, without the counter (a script may have set the count
    // to something the top bar is not to show).
    game_.Events().diamondsChanged.PublishRanks(SubscriberOrder::TopBar + 1,
                                                std::numeric_limits<int>::max(), diamondsNum);
}

float GameManager::PointProgressFill(const core::Money& money, const core::Money& next) {
    if (money >= next) return 1.0f;
    // Both amounts are cut down by the same divisor before they become floats, so
    // prices past the float range still give a fill. The divisor is the price's
    // digits after the fourth with a "1" in front (1234000 gives 1000); a price of
    // four digits or fewer divides by 1.
    const std::string digits = next.ToString();
    const core::Money divisor = digits.size() > 4
                                    ? core::Money::ParseOr("1" + digits.substr(4), core::Money(1))
                                    : core::Money(1);
    const auto part = static_cast<float>((money / divisor).ToDouble());
    const auto whole = static_cast<float>((next / divisor).ToDouble());
    if (!(whole > 0.0f)) return 1.0f;
    return std::clamp(part / whole, 0.0f, 1.0f);
}

void GameManager::RefreshPointProgress() {
    if (seaPrice_ == nullptr) return;
    pointProgress_ = PointProgressFill(money, seaPrice_->GetNextPointNeedMoney());
    game_.Events().pointProgressChanged.Publish(pointProgress_);
}

void GameManager::InitData() {
    AddMoney(core::Money(0));
    // The counter only: what the diamonds can buy is shown by each screen as it starts.
    game_.Events().diamondsChanged.PublishRanks(SubscriberOrder::TopBar, SubscriberOrder::TopBar,
                                                diamondsNum);
    game_.Events().fishCountChanged.Publish(numberOfFishing);
}

// --- the frame steps ---------------------------------------------------------------

void GameManager::OneSecondAddMoney(float frameSeconds) {
    const float perSecond = GetAddition().addMoneyPerSecond;
    if (perSecond == 0.0f) return;
    oneSecondAddMoneyTimer += frameSeconds;
    if (oneSecondAddMoneyTimer >= 1.0f) {
        oneSecondAddMoneyTimer = 0;  // no catch-up: a long frame pays once
        AddMoney(core::Money::FromDouble(static_cast<double>(perSecond)));
    }
}

void GameManager::GameTimeSave(float frameSeconds) {
    if (!isStartCheckOff) {
        // A run that began with nobody aboard keeps the time from the moment the first
        // member is hired, so what the crew fishes while the player is away is paid.
        const auto& members = gameData.membersData.memberData;
        if (!startCheckRan || members.empty() || members.front().level == 0) return;
        isStartCheckOff = true;
        gameTimer = 1.0f;  // written at once, not a second later
    }
    gameTimer += frameSeconds;
    if (gameTimer >= 1.0f) {
        gameTimer = 0;
        PlayerPrefsUtils::SetLong(Key::lastGameTime, BaseUtils::GetTimeStamp(true));
    }
}

// --- offline revenue ------------------------------------------------------------------

// The offline check, its dialog and the doubling are the rewards feature's
// (rewards/OfflineRevenue), reached through core::OfflineRevenueFace.
void GameManager::CheckOfflineRevenue() {
    game_.Get<OfflineRevenueFace>().CheckOfflineRevenue();
    startCheckRan = true;
}

void GameManager::LeaveToBackground() {
    if (isStartCheckOff)
        PlayerPrefsUtils::SetLong(Key::lastGameTime, BaseUtils::GetTimeStamp(true));
}

void GameManager::ReturnFromBackground() {
    if (isStartCheckOff) CheckOfflineRevenue();
}

void GameManager::SetOfflineRevenueData(float leaveTime, float maxTime) {
    game_.Get<OfflineRevenueFace>().SetOfflineRevenueData(leaveTime, maxTime);
}

void GameManager::RefreshOfflineRevenueAdsBtnStates() {
    game_.Get<OfflineRevenueFace>().RefreshOfflineRevenueAdsBtnStates();
}

void GameManager::DoubleOfflineRevenueData() {
    game_.Get<OfflineRevenueFace>().DoubleOfflineRevenueData();
}

void GameManager::DoubleOfflineRevenueDataCallback() {
    game_.Get<OfflineRevenueFace>().DoubleOfflineRevenueDataCallback();
}

void GameManager::ShowAddOfflineRevenueTime() {
    game_.Get<OfflineRevenueFace>().ShowAddOfflineRevenueTime();
}

// --- rewards ------------------------------------------------------------------------------

void GameManager::AddBagData(BagItemType type) {
    game_.Get<BagFace>().AddBagItem(type);
}

void GameManager::OpenBox() {
    game_.Get<BoxFace>().OpenBox();
}

void GameManager::ChangeAdsGainStates(GainType type, bool isOpen) {
    switch (type) {
        case GainType::AdditionalThreeFisher:
            if (auto* fishers = automaticFishContent.Get()) fishers->SetActive(isOpen);
            break;
        case GainType::SeaFishDouble:
            isDoubleSeaFish = isOpen;
            break;
    }
}

}  // namespace core
