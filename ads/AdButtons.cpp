/*
 * Sweeps the scene tree and sets rewarded-ad buttons to match whether an ad is loaded, covering
 * them with a dimmed "..." mark while none is. RefreshAllAdsBtn reads the ad state once, Walk
 * picks out the buttons by their operation and hands them to SetAdButtonState, and the features'
 * own refreshes follow. The size of the last sweep stays in a file-level variable for
 * LastAdButtonCount.
 */
#include "ads/AdButtons.h"

#include "ads/AdsManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "rewards/BagManager.h"
#include "rewards/ShopManager.h"

namespace ads {
namespace {

int lastButtonCount = 0;

engine::Node& MakeLoadingMark(engine::Node& button) {
    engine::Node& mark = button.CreateChild("loading");
    // Every part of the rect is set: a new child keeps its plain position, which is not the
    // button's centre.
    mark.SetAnchors({0, 0}, {1, 1});
    mark.SetPivot({0.5f, 0.5f});
    mark.SetAnchoredPosition({0, 0});
    mark.SetSizeDelta({0, 0});
    auto& veil = mark.AddComponent<engine::Image>();
    veil.shape = engine::ImageShape::RoundedRect;
    veil.cornerRadius = 24.0f;
    veil.color = {0.1f, 0.12f, 0.16f, 0.55f};
    // The veil lies over the button, so it must not become a raycast target itself.
    veil.raycastTarget = false;
    auto& dots = mark.AddComponent<engine::Text>();
    dots.SetText("...");
    dots.fontSize = 56.0f;
    dots.bold = true;
    dots.verticalAlign = engine::TextVerticalAlign::Bottom;  // under the caption, not over it
    return mark;
}

void Walk(engine::Node& node, bool loaded, int& count) {
    if (auto* button = node.GetComponent<engine::Button>()) {
        if (IsRewardedAdOperation(button->Operation())) {
            // May add the "loading" child to this node. That happens before the loop over its
            // children begins, so the list does not grow while it is being walked.
            SetAdButtonState(node, loaded);
            ++count;
        }
    }
    for (const auto& child : node.Children()) {
        if (!child->IsDestroyed()) Walk(*child, loaded, count);
    }
}

}  // namespace

bool IsRewardedAdOperation(std::string_view operation) {
    // Brackets go first, so a dot inside an argument cannot be taken for the class prefix:
    // "GameManager.LookAdsToRotate(false)" becomes "GameManager.LookAdsToRotate", then
    // "LookAdsToRotate".
    if (const auto bracket = operation.find('('); bracket != std::string_view::npos) {
        operation = operation.substr(0, bracket);
    }
    if (const auto dot = operation.rfind('.'); dot != std::string_view::npos) {
        operation = operation.substr(dot + 1);
    }
    for (std::string_view name : kRewardedAdOperations) {
        if (operation == name) return true;
    }
    return false;
}

void SetAdButtonState(engine::Node& button, bool loaded) {
    if (auto* component = button.GetComponent<engine::Button>()) component->interactable = loaded;
    engine::Node* mark = button.Find("loading");
    if (mark == nullptr) {
        if (loaded) return;  // nothing to hide
        mark = &MakeLoadingMark(button);
    }
    mark->SetActive(!loaded);
}

void RefreshAllAdsBtn(core::Game& game) {
    // Without a manager the buttons count as not loaded and are disabled.
    const bool loaded = AdsManager::instance != nullptr && AdsManager::instance->IsLoaded();
    int count = 0;
    Walk(game.Scene().Root(), loaded, count);
    lastButtonCount = count;
    // The features come after the sweep, so what they set on a shared button is what remains.
    game.Get<rewards::ShopManager>().RefreshLookAdsBtn();
    game.Get<rewards::BagManager>().RefreshMoneyBoxDialogAdsStates();
    game.Get<rewards::BagManager>().RefreshDiamondsBoxAdsBtnStates(true);
    game.Get<core::GameManager>().RefreshOfflineRevenueAdsBtnStates();
}

int LastAdButtonCount() {
    return lastButtonCount;
}

}  // namespace ads
