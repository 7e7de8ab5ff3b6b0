/*
 * Runs a boost's countdown from its bag item on screen. StartCountDown arms it, Tick compares the
 * record's openTime with the current timestamp about once a second and writes the time left, and
 * SetIsOpen decides whether the boost dialog gets that text too. The record is looked up by itemId
 * on each pass, and the first pass that finds it gone or expired sets isDestroy, which stops the
 * later ones.
 */
#include "rewards/RightItemController.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "rewards/BagManager.h"
#include "ui/UiManager.h"

namespace rewards {

namespace {

engine::Node* Badge(engine::Node& item) {
    return item.Find("timeBadge");
}

void SetTimeText(engine::Node* node, const std::string& text) {
    if (!node) return;
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

std::string BadgeText(engine::Node& item) {
    engine::Node* time = item.Find("timeBadge/time");
    auto* label = time ? time->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : std::string();
}

engine::Node* DialogTimeText(BagManager& bag) {
    (void)bag;
    engine::Node* panel =
        ui::UiManager::instance ? ui::UiManager::instance->AdsGainPanel() : nullptr;
    return panel ? panel->FindDeep("time") : nullptr;
}

bool IsBoostDialogShowing() {
    return ui::UiManager::instance && ui::UiManager::instance->IsShowAdsGainPanel();
}

}  // namespace

void RightItemController::StartCountDown(BagManager& bag) {
    if (!IsBoostDialogShowing()) {
        if (engine::Node* badge = Badge(GetNode())) badge->SetActive(true);
    }
    // Without a record gainType keeps its earlier value and the countdown still starts; the next
    // full-second pass of Tick then ends it.
    if (const core::BagItemData* record = bag.FindItem(itemId)) gainType = record->gainType;
    isCountDown = true;
}

void RightItemController::SetIsOpen(BagManager& bag, bool aIsOpen) {
    isOpen = aIsOpen;
    // Copies the badge's text at once, since the next pass of Tick may be almost a second away.
    SetTimeText(DialogTimeText(bag), BadgeText(GetNode()));
    if (!aIsOpen && isCountDown) {
        if (engine::Node* badge = Badge(GetNode())) badge->SetActive(true);
    }
}

void RightItemController::Tick(BagManager& bag, float deltaSeconds) {
    if (!isCountDown || isDestroy) return;
    timer += deltaSeconds;
    if (timer < 1.0f) return;
    // The remainder is dropped, so a 2.5 s frame makes one pass, not two. The time left doesn't
    // drift, because it comes from timestamps and not from this timer.
    timer = 0.0f;
    core::GameManager* game = core::GameManager::instance;
    const core::BagItemData* record = bag.FindItem(itemId);
    if (!record) {
        // The record went without its countdown (a reset): so does the boost's effect.
        isDestroy = true;
        if (game) game->ChangeAdsGainStates(gainType, false);
        bag.isHaveAdsGain = false;
        return;
    }
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    // openTime is the moment the boost ends; at openTime == now it still runs.
    if (record->openTime >= now) {
        const std::string left = core::BaseUtils::GetTime(record->openTime, now);
        SetTimeText(GetNode().Find("timeBadge/time"), left);
        if (isOpen) SetTimeText(DialogTimeText(bag), left);
        return;
    }
    isDestroy = true;
    if (game) game->ChangeAdsGainStates(record->gainType, false);
    core::PlayerPrefsUtils::SetLong(core::Key::lastAdsGainTime, now);
    bag.isHaveAdsGain = false;
    if (game && IsBoostDialogShowing() && bag.rightItemId == itemId) {
        // The dialog shows this item: it goes with the dialog.
        auto& items = game->gameData.bagData.data;
        // record may point into this list, so nothing reads it after the erase.
        items.erase(items.begin() + bag.PositionOf(itemId));
        bag.HideAdsGainPanel(true);
        bag.RefreshListPos();
        game->SaveGameData();
    } else {
        bag.RemoveBagItem(itemId);
    }
}

}  // namespace rewards
