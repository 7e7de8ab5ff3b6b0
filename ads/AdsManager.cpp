/*
 * Runs an ad from request to payment: a show call records the purpose and stops the music, the
 * adapter reports back through the Handle methods, and the close handler grants the recorded
 * purpose. The purpose and the finished flag are shared by these steps, so for a rewarded ad
 * HandleShowResult has to come before HandleRewardedAdClosed or nothing is paid. Grants come from
 * a table of overrides first and from the features' registrations second. Load results and a newly
 * started game scene lead to a refresh of the ad buttons.
 */
#include "ads/AdsManager.h"

#include <exception>

#include "ads/AdButtons.h"
#include "ads/desktop/DesktopAdNetwork.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "engine/core/Log.h"

namespace ads {
namespace {

// Registrations of every manager of the session count from here, so a handle of a manager
// gone never ends a newer registration.
unsigned nextSerial = 0;

// Turns a purpose into an array index, or -1 when an integer cast to the enum lies outside 0 to
// 11. Callers must test for -1 before they index.
int Index(RewardAdType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kRewardAdTypeCount ? index : -1;
}

void StopMusic() {
    if (core::AudioManager* audio = core::AudioManager::instance) audio->StopBackgroundMusic();
}

// PlayBackgroundMusic itself restarts the music only when the setting is on.
void PlayMusic() {
    if (core::AudioManager* audio = core::AudioManager::instance) audio->PlayBackgroundMusic();
}

DesktopAdNetwork* AsDesktop(AdNetwork& network) {
    return dynamic_cast<DesktopAdNetwork*>(&network);
}

}  // namespace

AdsManager* AdsManager::instance = nullptr;

AdsManager::AdsManager()
    : AdsManager(std::make_unique<DesktopAdNetwork>(DesktopAdMode::Always, nullptr),
                 std::make_unique<DesktopAdNetwork>(DesktopAdMode::Always, nullptr),
                 TestAdUnits()) {}

AdsManager::AdsManager(std::unique_ptr<AdNetwork> first, std::unique_ptr<AdNetwork> second,
                       AdUnits units) {
    // Only the first manager becomes the shared instance; later ones still work through their own
    // pointer.
    if (instance == nullptr) instance = this;
    adMob = std::make_unique<GoogleAdManager>(*this, std::move(first), units.admob);
    pangolin = std::make_unique<PangolinManager>(*this, std::move(second), units.pangle);
    // The lambdas look the game manager up at each call, so they keep working when a scene change
    // replaces it.
    refreshButtons_ = [] {
        if (core::GameManager* game = core::GameManager::instance) {
            RefreshAllAdsBtn(game->GameObject());
        }
    };
    isGameScene_ = [] { return core::GameManager::instance != nullptr; };
    // The offline dialog is asked for by the game manager at every start, whatever the scene.
    registered_[static_cast<std::size_t>(RewardAdType::DoubleOfflineRevenue)].use =
        AdUse{[] {
                  if (core::GameManager* game = core::GameManager::instance) {
                      game->DoubleOfflineRevenueDataCallback();
                  }
              },
              "DoubleOfflineRevenueData",
              [] {
                  if (core::GameManager* game = core::GameManager::instance) {
                      game->RefreshOfflineRevenueAdsBtnStates();
                  }
              }};
}

AdsManager::~AdsManager() {
    if (instance == this) instance = nullptr;
    // A rewarded ad stopped the game clock until its close; a session that ends while it shows
    // gives the clock back, or the next start (its loading screen included) waits on it forever.
    if (isShowingRewarded) core::BaseUtils::StartGame();
}

std::unique_ptr<AdsManager> AdsManager::CreateDesktop(DesktopAdMode mode,
                                                      std::function<engine::Scene*()> scene,
                                                      const std::string& contentDir) {
    // The scene function is copied into both networks; moving it into the first would leave the
    // second with an empty one.
    return std::make_unique<AdsManager>(
        std::make_unique<DesktopAdNetwork>(mode, scene),
        std::make_unique<DesktopAdNetwork>(mode, scene),
        LoadAdUnits(contentDir + "/ads.json", core::Config::isFormalADs));
}

// --- requests -------------------------------------------------------------------------

void AdsManager::ShowRewardedAd(RewardAdType type) {
    if (!isLoaded || isShowingRewarded) return;
    const bool pangle = useAdType == ADType::Pangle;
    if (useAdType != ADType::Admob && !pangle) return;
    // isLoaded is one flag for the whole manager and does not tell which adapter holds the ad.
    // Asking the chosen one before StopGame matters, because without a show no close would follow
    // to start the clock again.
    if (!(pangle ? pangolin->IsRewardedLoaded() : adMob->IsRewardedLoaded())) return;
    core::BaseUtils::StopGame();
    StopMusic();
    // The state is set before the adapter is called, so a close reported during the call already
    // finds the right purpose. Clearing isFinish keeps an earlier ad's result from paying for this
    // one.
    rewardAdType = type;
    isFinish = false;
    isShowingRewarded = true;
    if (pangle) {
        pangolin->ShowRewardedAd();
    } else {
        adMob->ShowRewardedAd();
    }
}

void AdsManager::ShowInterstitialAd(RewardAdType type) {
    if (!InterstitialAdIsLoad()) return;
    rewardAdType = type;
    StopMusic();
    if (useAdType == ADType::Pangle) {
        pangolin->ShowInterstitialAd();
    } else {
        // Only Admob gets here: for networks without an adapter InterstitialAdIsLoad has already
        // returned false.
        adMob->ShowInterstitialAd();
    }
}

bool AdsManager::InterstitialAdIsLoad() const {
    switch (useAdType) {
        case ADType::Admob:
            return adMob->IsInterstitialLoaded();
        case ADType::Pangle:
            return pangolin->InterstitialIsLoaded();
        default:
            return false;
    }
}

void AdsManager::ShowInterstitialOrGrant(RewardAdType type) {
    if (InterstitialAdIsLoad()) {
        ShowInterstitialAd(type);
    } else {
        GrantReward(type);
    }
}

// --- adapter events -------------------------------------------------------------------

void AdsManager::HandleShowResult() {
    isFinish = true;
}

void AdsManager::HandleRewardedAdClosed() {
    isShowingRewarded = false;
    core::BaseUtils::StartGame();
    PlayMusic();
    // The clock and the music are restored above this test, so an ad closed early still resumes
    // the game.
    if (!isFinish) return;  // closed before the end: nothing is earned
    // The interstitial purposes are never granted by a rewarded close.
    if (!IsInterstitialPurpose(rewardAdType)) GrantReward(rewardAdType);
    isFinish = false;
    // The VIP reward does not depend on the purpose having a grant. A function set by SetVipReward
    // replaces the registered one; the two never both run.
    if (vipReward_) {
        vipReward_();
    } else if (const auto& vip = registered_[kVipSlot].use.grant) {
        vip();
    }
}

void AdsManager::HandleInterstitialAdClosed() {
    PlayMusic();
    // isFinish is not consulted, as an interstitial pays however long it ran. The purpose test
    // keeps a rewarded purpose from being paid by this close.
    if (IsInterstitialPurpose(rewardAdType)) GrantReward(rewardAdType);
}

void AdsManager::HandleLoaded() {
    isLoaded = true;
    ShowAdBtn();
}

void AdsManager::HandleFailedToLoad() {
    isLoaded = false;
    ShowAdBtn();
}

void AdsManager::ShowAdBtn() {
    // An empty check counts as no game scene.
    if (isGameScene_ && isGameScene_()) RefreshAdButton();
}

void AdsManager::RefreshAdButton() {
    if (refreshButtons_) refreshButtons_();
}

void AdsManager::ShowBanner() {
    adMob->ShowBanner();
}

void AdsManager::HideBanner() {
    adMob->HideBanner();
}

void AdsManager::SwitchAdType() {
    adMob->Init();
}

// --- session ----------------------------------------------------------------------------

void AdsManager::Start() {
    adMob->Init();
}

void AdsManager::Update(const engine::FrameTime& frame) {
    adMob->Update(frame);
    pangolin->Update(frame);
    // Loads that ended during the loading scene refreshed no button: catch up
    // once when a game scene has started.
    const void* gameScene = core::GameManager::instance;
    // Compares addresses only and never dereferences the old one. From null to a new game manager
    // this fires once, then the pointers match on later frames. It also fires when the game
    // manager goes away, where the default scene check stops the refresh.
    if (gameScene != lastGameScene_) {
        lastGameScene_ = gameScene;
        ShowAdBtn();
    }
}

// --- wiring -------------------------------------------------------------------------------

void AdsManager::SetGrant(RewardAdType type, Grant grant) {
    const int index = Index(type);
    if (index >= 0) grants_[static_cast<std::size_t>(index)] = std::move(grant);
}

void AdsManager::GrantReward(RewardAdType type) {
    const int index = Index(type);
    if (index < 0) {
        engine::LogWarning("ads: no grant for purpose " + std::to_string(static_cast<int>(type)));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // An override hides the registered grant; the two are not combined.
    if (grants_[slot]) {
        grants_[slot]();
    } else if (registered_[slot].use.grant) {
        registered_[slot].use.grant();
    } else {
        engine::LogWarning("ads: nobody registered the grant of purpose " + std::to_string(index));
    }
}

bool AdsManager::HasGrant(RewardAdType type) const {
    const int index = Index(type);
    if (index < 0) return false;
    const auto slot = static_cast<std::size_t>(index);
    return static_cast<bool>(grants_[slot]) || static_cast<bool>(registered_[slot].use.grant);
}

AdRegistration AdsManager::Register(RewardAdType type, AdUse use) {
    const int index = Index(type);
    // The empty handle holds no manager, so destroying it does nothing.
    if (index < 0) return {};
    Registered& entry = registered_[static_cast<std::size_t>(index)];
    entry.use = std::move(use);
    // The new serial cuts off the previous owner. If one feature holds purpose 2 with serial 5 and
    // another takes it with 6, the end of the first handle finds 6 in the slot and leaves it
    // alone.
    entry.serial = ++nextSerial;
    return AdRegistration(this, index, entry.serial);
}

AdRegistration AdsManager::RegisterVipReward(std::function<void()> reward) {
    Registered& entry = registered_[kVipSlot];
    entry.use = AdUse{std::move(reward), {}, {}};
    entry.serial = ++nextSerial;
    return AdRegistration(this, kVipSlot, entry.serial);
}

void AdsManager::Unregister(int slot, unsigned serial) {
    // kVipSlot itself is valid here, since registered_ has one entry more than there are purposes.
    if (slot < 0 || slot > kVipSlot) return;
    Registered& entry = registered_[static_cast<std::size_t>(slot)];
    if (entry.serial == serial) entry = Registered{};
}

bool AdsManager::IsAdButtonOperation(std::string_view name) const {
    // Purposes without a button keep an empty operation, which an empty name would otherwise
    // match.
    if (name.empty()) return false;
    for (int slot = 0; slot < kRewardAdTypeCount; ++slot) {
        if (registered_[static_cast<std::size_t>(slot)].use.buttonOperation == name) return true;
    }
    return false;
}

void AdsManager::RefreshFeatureButtons() const {
    for (int slot = 0; slot < kRewardAdTypeCount; ++slot) {
        if (const auto& refresh = registered_[static_cast<std::size_t>(slot)].use.refreshButtons) {
            refresh();
        }
    }
}

void AdsManager::SetDesktopMode(DesktopAdMode mode) {
    if (DesktopAdNetwork* desktop = AsDesktop(adMob->Network())) desktop->SetMode(mode);
    if (DesktopAdNetwork* desktop = AsDesktop(pangolin->Network())) desktop->SetMode(mode);
}

bool AdsManager::CloseDesktopAd() {
    // Only the network of the chosen adapter is asked, while SetDesktopMode changes both.
    DesktopAdNetwork* desktop =
        AsDesktop(useAdType == ADType::Pangle ? pangolin->Network() : adMob->Network());
    return desktop != nullptr && desktop->Close();
}

}  // namespace ads
