// The bag's ad-gain boosts: the offer that comes every few minutes, its dialog, the refusal,
// and the rewarded ad that starts the boost. A wall clock set back starts the wait for the next
// offer again from now; a running boost keeps within its length like every bag timer
// (BagTimers.cpp).
//
// At most one boost item exists. Offers are timed on the wall clock (Unix seconds, the stored
// lastAdsGainTime), checked once a second of game time, so nothing is offered while the game
// is paused (an ad, a story).
#include <cmath>
#include <cstdint>
#include <string>

#include "ads/AdsManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/base/ClockAnchor.h"
#include "core/language/LanguageData.h"
#include "core/language/TextsInUse.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Text.h"
#include "rewards/BagManager.h"
#include "rewards/RightItemController.h"
#include "ui/UiManager.h"

namespace rewards {

using core::BagItemType;
using engine::Node;

namespace {

// The tip line under an offer, and under a running boost's time.
constexpr engine::Color kOfferTipColor{0.9686f, 0.4274f, 0.0f, 1.0f};
constexpr engine::Color kRunningTipColor{0.5058f, 0.3294f, 0.2705f, 1.0f};

// Seconds a boost runs once accepted.
std::int64_t BoostSeconds() {
    return static_cast<std::int64_t>(std::trunc(core::Config::adsGainContinuousTime * 60.0f));
}

bool IsOffer(const core::BagItemData& item) {
    return item.type == BagItemType::AdsGain && !item.gainTakeEffect;
}

Node* Body(Node* panel) {
    return panel ? panel->Find("content/body") : nullptr;
}

using engine::SetActive;

void SetColoredText(Node* node, std::string text, engine::Color color) {
    if (!node) return;
    if (auto* label = node->GetComponent<engine::Text>()) {
        label->color = color;
        label->SetText(std::move(text));
    }
}

void Bind(Node* button, const char* operation, std::function<void()> handler) {
    if (!button) return;
    if (auto* component = button->GetComponent<engine::Button>())
        component->Bind(operation, std::move(handler));
}

}  // namespace

// --- the offer -----------------------------------------------------------------------------

void BagManager::AdsGainCountdown(float frameSeconds) {
    if (!game_.Context().adsGainOffers) return;
    adsGainTimer += frameSeconds;
    if (adsGainTimer < 1.0f) return;
    adsGainTimer = 0.0f;
    CheckAdsGain();
}

void BagManager::CheckAdsGain() {
    using core::Key;
    using core::PlayerPrefsUtils;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);

    // A running boost keeps within its length like every bag timer (ReanchorTimers).
    if (isHaveAdsGain) return;
    std::int64_t last = PlayerPrefsUtils::GetLong(Key::lastAdsGainTime, now);
    if (core::clock_anchor::ReanchorStart(last, now)) {
        // The clock went back past the last offer: the wait starts again from now instead of
        // lasting until the clock catches up.
        PlayerPrefsUtils::SetLong(Key::lastAdsGainTime, last);
        return;
    }
    if (core::clock_anchor::SecondsBetween(last, now) < core::Config::adsGainBetweenTime) return;
    constexpr int kGainTypeCount = 2;
    const auto gainType =
        static_cast<core::GainType>(core::BaseUtils::AppRandom().RangeInt(0, kGainTypeCount));
    // AddBagItem sets isHaveAdsGain.
    AddBagData(BagItemType::AdsGain, core::FishBookType::Ordinary, 0, 2, 0, false, gainType);
}

// --- the dialog ------------------------------------------------------------------------------

void BagManager::InitAdsGainData(int position) {
    Node* panel = Panel("adsGainPanel");
    const core::BagItemData* record = ItemData(position);
    if (!panel || !record || record->type != BagItemType::AdsGain) return;
    const core::LanguageData& texts = core::TextsInUse();
    Node* body = Body(panel);
    Node* message = body ? body->Find("message") : nullptr;
    Node* time = body ? body->Find("time") : nullptr;
    Node* tip = body ? body->Find("tip") : nullptr;
    Node* claim = body ? body->Find("claim") : nullptr;
    Node* refuse = body ? body->Find("refuse") : nullptr;

    // Each boost is named for what it gives: more anglers are not an income boost.
    engine::SetText(panel->FindDeep("title"),
                    record->gainType == core::GainType::AdditionalThreeFisher
                        ? texts.additionalFisherTitle
                        : texts.increaseRevenue);
    // The boost's own bag item flies into the spot and stands for its picture.
    SetActive(body ? body->Find("iconBg/icon") : nullptr, false);
    engine::SetText(claim ? claim->Find("label") : nullptr, texts.lookAdGain);
    engine::SetText(refuse ? refuse->Find("label") : nullptr, texts.noThanks);
    const std::string what = core::BaseUtils::GetGainTypeMessage(record->gainType, texts);

    const bool running = record->gainTakeEffect;
    SetActive(message, !running);
    SetActive(claim, !running);
    SetActive(refuse, !running);
    SetActive(time, running);
    if (running) {
        // The item's countdown takes over from its next tick; until then the time left now.
        const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
        engine::SetText(time, core::BaseUtils::GetTime(std::max(record->openTime, now), now));
        SetColoredText(tip, what, kRunningTipColor);
        return;
    }
    engine::SetText(message, what);
    SetColoredText(tip, texts.dontMissTheBoat, kOfferTipColor);
    // The buttons find the offer when pressed: an item above it may leave meanwhile.
    const core::BagItemId id = record->id;
    Bind(refuse, "AdsGainNoThank", [this, id] { AdsGainNoThank(PositionOf(id)); });
    Bind(claim, "LookAdsGain", [this, id] { LookAdsGain(PositionOf(id)); });
}

void BagManager::AdsGainNoThank(int position) {
    const core::BagItemData* record = ItemData(position);
    if (!record || !IsOffer(*record)) {
        // A running boost is never refused: its effect would stay on with no item to end it.
        engine::LogWarning("boost: no offer to refuse at bag position " + std::to_string(position));
        return;
    }
    isHaveAdsGain = false;
    core::PlayerPrefsUtils::SetLong(core::Key::lastAdsGainTime,
                                    core::BaseUtils::GetTimeStamp(true));
    const bool shown = game_.Context().scene && game_.Get<ui::UiManager>().IsShowAdsGainPanel();
    if (shown && rightItemId == record->id) {
        HideAdsGainPanel(true);
        Items().erase(Items().begin() + position);
        game_.Get<core::GameManager>().SaveGameData();
        RefreshListPos();
    } else {
        // Refused without its dialog (a script): the item leaves the column like an expiry.
        RemoveBagItemForPosition(position);
    }
}

void BagManager::LookAdsGain(int position) {
    const core::BagItemData* record = ItemData(position);
    adsGainItem = record ? record->id : 0;
    ads::AdsManager* adsManager = ads::AdsManager::instance;
    if (adsManager && adsManager->IsLoaded())
        adsManager->ShowRewardedAd(ads::RewardAdType::AdsGain);
}

void BagManager::LookAdsGainCallback() {
    const int position = FindAdsGainOffer();
    if (position < 0) {
        engine::LogWarning("boost: the ad came back with no offer waiting; nothing starts");
        return;
    }
    core::BagItemData& record = Items()[static_cast<std::size_t>(position)];
    adsGainItem = record.id;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    record.gainTakeEffect = true;
    record.openTime = now + BoostSeconds();
    game_.Get<core::GameManager>().ChangeAdsGainStates(record.gainType, true);
    if (Node* item = ItemOfRecord(record.id)) {
        auto* controller = item->GetComponent<RightItemController>();
        if (!controller) {
            controller = &item->AddComponent<RightItemController>();
            controller->itemId = record.id;
        }
        controller->StartCountDown(*this);
        const bool shown = game_.Context().scene && game_.Get<ui::UiManager>().IsShowAdsGainPanel();
        if (shown && item == rightItem.Get()) controller->SetIsOpen(*this, true);
    }
    InitAdsGainData(position);
    game_.Get<core::GameManager>().SaveGameData();
}

// --- helpers ---------------------------------------------------------------------------------

int BagManager::FindAdsGainOffer() const {
    const int asked = PositionOf(adsGainItem);
    if (asked >= 0 && IsOffer(Items()[static_cast<std::size_t>(asked)])) return asked;
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsOffer(items[i])) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace rewards
