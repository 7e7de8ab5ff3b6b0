// The way-A panels: a reusable tween built once at wake, played forward to show and backwards to
// hide; the panel is deactivated once the backwards play has had its duration. The upgrade
// dialog and the fish book, settings, the crew's messages and cards, the VIP panel and its
// pop-ups, the reset, the treasure hunt, the offline earnings and the screen's flashes.
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Config.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"
#include "ui/UiSession.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::NodeHandle;
using engine::Sequence;

}  // namespace

// Opens the dialog on its first tab. Selecting the tab is part of showing: the last hide switched
// every page off, so a forward play alone would bring back a frame with no page in it.
void UiManager::ShowUpgradeDialog() {
    PlayUiSound(UiSound::Click);
    ui::GuideManager& guide = game_.Get<ui::GuideManager>();
    if (guide.IsShowQuickUpgradeGuide()) guide.HideQuickUpgradeGuide();
    // Comes before the tab is selected, because a hide begun less than 0.35 s ago still has its
    // page-clearing callback waiting, and that would blank the page chosen below.
    CancelPendingHide(upgradeDialog);
    upgradeScaleTweener.PlayForward();
    ClickUpgradeTabsForPosition(0);
}

// Same dialog opened on tab 1. No click is played here, so the sound heard is the one from the tab
// selection.
void UiManager::ShowMemberUpgradeDialog() {
    CancelPendingHide(upgradeDialog);
    upgradeScaleTweener.PlayForward();
    ClickUpgradeTabsForPosition(1);
}

void UiManager::ShowGoodsUpgradeDialog() {
    PlayUiSound(UiSound::Click);
    CancelPendingHide(upgradeDialog);
    upgradeScaleTweener.PlayForward();
    ClickUpgradeTabsForPosition(2);
}

// The shrink starts at once, but the pages are switched off only after 0.35 s, so the content
// stays visible while the dialog closes.
void UiManager::HideUpgradeDialog() {
    PlayUiSound(UiSound::Click);
    upgradeScaleTweener.PlayBackwards();
    HideAfter(upgradeDialog, 0.35f, [this] {
        // Looked up when the callback runs rather than when the hide begins, so a dialog or page
        // list that is absent by then is simply skipped.
        Node* pages = upgradeDialog ? upgradeDialog->Find("content/body/pages") : nullptr;
        if (!pages) return;
        for (const auto& page : pages->Children()) page->SetActive(false);
    });
}

// Selects one of the three tabs: one page is made active, the tab faces are repainted and the new
// page's entries are animated. For example, position 5 is clamped to 2 and position -1 to 0.
void UiManager::ClickUpgradeTabsForPosition(int position) {
    PlayUiSound(UiSound::Click);
    // A position outside the three tabs selects the nearest one.
    upgradeTabsIndex = std::clamp(position, 0, 2);
    // The index is already stored at this point, so the choice is kept even when there is no
    // dialog to repaint.
    if (!upgradeDialog) return;
    for (int i = 0; i < 3; ++i) {
        const std::string index = std::to_string(i);
        if (Node* page = upgradeDialog->Find("content/body/pages/page" + index)) {
            page->SetActive(i == upgradeTabsIndex);
        }
        // The chosen tab wears the warm tab art, the others the cool one.
        if (Node* face = upgradeDialog->Find("content/body/tabs/tab" + index + "/face")) {
            if (auto* image = face->GetComponent<engine::Image>()) {
                image->sprite = i == upgradeTabsIndex ? "ui/tab_active" : "ui/tab";
            }
        }
    }
    // Runs last because it reads upgradeTabsIndex to decide which list to move.
    UpgradeListShake();
}

// Animates the entries of the current tab's list: tab 0 squeezes every row but the last, tab 1
// every row but the first, and tab 2 rocks the entries of both goods lists.
void UiManager::UpgradeListShake() {
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    // A squeeze played forward then backwards: the entry ends at its resting scale.
    const auto squeeze = [runner](Node& entry) {
        // One pass squeezes from 0 to 0.08 s, rests until 0.1 s and is back at scale 1 by 0.18 s.
        // The second loop plays that in reverse, so the whole move takes 0.36 s.
        Sequence sequence = runner->CreateSequence();
        sequence.Insert(
            0.0f, runner->Scale(entry, engine::Vec2{0.9f, 0.95f}, 0.08f).SetEase(Ease::Flash));
        sequence.Insert(0.1f, runner->Scale(entry, 1.0f, 0.08f).SetEase(Ease::Linear));
        sequence.SetLoops(2, engine::LoopType::Yoyo);
    };
    // The loop count must stay even. Four legs of 0.12 s swing the entry out to 15, back, out and
    // back, ending at its starting angle after 0.48 s; three legs would leave it tilted.
    const auto wobble = [runner](Node& entry) {
        runner->Rotate(entry, 15.0f, 0.12f)
            .SetEase(Ease::Linear)
            .SetLoops(4, engine::LoopType::Yoyo);
    };
    // Collects borrowed pointers into a separate vector, so a row can be left out without touching
    // the node tree. A null list gives an empty vector. The pointers are used only within this
    // call.
    const auto children = [](const NodeHandle& list) {
        std::vector<Node*> out;
        if (list) {
            for (const auto& child : list->Children()) out.push_back(child.get());
        }
        return out;
    };
    if (upgradeTabsIndex == 0) {
        std::vector<Node*> rows = children(shipsContent);
        // The check is required: pop_back on an empty vector is undefined behaviour.
        if (!rows.empty()) rows.pop_back();  // the boat row stays still
        for (Node* row : rows) squeeze(*row);
    } else if (upgradeTabsIndex == 1) {
        std::vector<Node*> rows = children(crewContent);
        // Starting at 1 leaves the first child still and also copes with an empty list, as the
        // loop then never runs.
        for (std::size_t i = 1; i < rows.size(); ++i) squeeze(*rows[i]);
    } else {
        for (Node* good : children(articleEquipmentContent)) wobble(*good);
        for (Node* good : children(articleBagContent)) wobble(*good);
    }
}

// Pulses the whole boat, found as the parent of the current barrel. The earlier pulse is ended by
// its tag first, so that two tweens never drive the same scale; this happens even if no boat is
// found afterwards.
void UiManager::SetBoatUpgradeTrembling() {
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    runner->KillTag(kBoatPulseTag, true);
    Node* barrel = game_.Get<core::GameManager>().GetNowBoatBarrel();
    Node* boat = barrel ? barrel->Parent() : nullptr;
    if (!boat) return;
    // Four legs of 0.1 s go 1.1, back, 1.1, back, so the boat regains its starting scale after 0.4
    // s. The tag is what lets the next call find this pulse.
    runner->Scale(*boat, 1.1f, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetTag(kBoatPulseTag);
}

void UiManager::ShowIllustratedBookDialog() {
    PlayUiSound(UiSound::Click);
    CancelPendingHide(illustratedBookDialog);
    illustratedBoosScaleTweener.PlayForward();
    ClickBookTab(0);
}

void UiManager::HideIllustratedBookDialog() {
    PlayUiSound(UiSound::Click);
    illustratedBoosScaleTweener.PlayBackwards();
    // The list goes once the book has shrunk away; the next tab fills it and brings it back.
    HideAfter(illustratedBookDialog, 0.35f, [this] {
        if (Node* list = illustratedBookContent.Get()) list->SetActive(false);
    });
}

// Fills the list for the chosen tab, then colours its rows and the tab faces.
void UiManager::ClickBookTab(int position) {
    PlayUiSound(UiSound::Click);
    // Unlike the upgrade tabs, an unknown position is refused rather than clamped, leaving the
    // list and colours as they were.
    if (position != 0 && position != 1) return;
    // The book's rows are the sea's: ordinary fish on tab 0, the bosses on tab 1.
    if (callbacks_.fishBook) callbacks_.fishBook(illustratedBookContent.Get(), position == 1);
    // Every entry wears its tab's colour: its title, its message and its icon's background.
    const engine::Color entryColor =
        position == 0 ? engine::Color{90.0f / 255.0f, 130.0f / 255.0f, 192.0f / 255.0f, 1.0f}
                      : engine::Color{150.0f / 255.0f, 46.0f / 255.0f, 73.0f / 255.0f, 1.0f};
    // Has to follow the fishBook callback, so that the rows it puts in the list are coloured too.
    // Rows lacking a title, message or icon background are passed over.
    if (Node* list = illustratedBookContent.Get()) {
        for (const auto& row : list->Children()) {
            for (const char* part : {"title", "message"}) {
                Node* node = row->Find(part);
                if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) {
                    text->color = entryColor;
                }
            }
            Node* iconBg = row->Find("iconBg");
            if (auto* image = iconBg ? iconBg->GetComponent<engine::Image>() : nullptr) {
                image->color = entryColor;
            }
        }
    }
    if (!illustratedBookDialog) return;
    for (int i = 0; i < 2; ++i) {
        Node* face =
            illustratedBookDialog->Find("content/body/tabs/bookTab" + std::to_string(i) + "/face");
        auto* image = face ? face->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Ordinary blue, legendary wine red, unselected grey.
        if (i != position) {
            image->color = engine::Color{0.54f, 0.59f, 0.64f, 1.0f};
        } else if (i == 0) {
            image->color = engine::Color{90.0f / 255.0f, 130.0f / 255.0f, 192.0f / 255.0f, 1.0f};
        } else {
            image->color = engine::Color{150.0f / 255.0f, 46.0f / 255.0f, 73.0f / 255.0f, 1.0f};
        }
    }
}

// Show and hide must name the same tweens: one played forward here but left out of the hide would
// stay at its end value.
void UiManager::ShowSettingPanel() {
    PlayUiSound(UiSound::Click);
    ShowWayA(settingPanel, {&settingScaleTweener, &settingFadeTweener});
}

void UiManager::HideSettingPanel() {
    PlayUiSound(UiSound::Click);
    // The last argument is the wait before the panel is deactivated; a value shorter than the
    // tweens would cut the closing animation off.
    HideWayA(settingPanel, {&settingScaleTweener, &settingFadeTweener}, 0.3f);
}

void UiManager::ShowBoxRemindDialog() {
    PlayUiSound(UiSound::Click);
    ShowWayA(boxRemindPanel, {&boxRemindScaleTweener});
}

void UiManager::HideBoxRemindDialog() {
    PlayUiSound(UiSound::Click);
    HideWayA(boxRemindPanel, {&boxRemindScaleTweener}, 0.35f);
}

void UiManager::ShowNoMemberMessageDialog() {
    ShowWayA(noMemberMessagePanel, {&noMemberMessageScaleTweener});
}

void UiManager::HideNoMemberMessageDialog() {
    HideWayA(noMemberMessagePanel, {&noMemberMessageScaleTweener}, 0.25f);
}

void UiManager::ShowTreasureHuntPanel() {
    // The content callback runs before the panel opens, and takes a reference, hence the null
    // check on the panel.
    if (treasureHuntPanel && callbacks_.treasureHunt) callbacks_.treasureHunt(*treasureHuntPanel);
    ShowWayA(treasureHuntPanel, {&treasureHuntScaleTweener});
}

void UiManager::HideTreasureHuntPanel() {
    HideWayA(treasureHuntPanel, {&treasureHuntScaleTweener}, 0.25f);
}

void UiManager::ShowOfflineRevenueDialog(float leaveTime, float maxTime) {
    // The times are handed over before the panel starts to open.
    game_.Get<core::GameManager>().SetOfflineRevenueData(leaveTime, maxTime);
    ShowWayA(offlineRevenuePanel, {&offlineRevenueSequence});
}

void UiManager::HideOfflineRevenueDialog() {
    PlayUiSound(UiSound::Click);
    HideWayA(offlineRevenuePanel, {&offlineRevenueSequence}, 0.35f);
}

void UiManager::ShowVipPanel() {
    PlayUiSound(UiSound::Click);
    ShowWayA(vipPanel, {&vipSequence});
}

void UiManager::HideVipPanel() {
    PlayUiSound(UiSound::Click);
    // Reversing the sequence comes first because VipPanelShows tests its direction: a pop-up still
    // waiting out its 0.35 s reopening delay is then refused.
    vipSequence.PlayBackwards();
    DismissVipDialog();
    HideAfter(vipPanel, 0.35f, [this] {
        if (vipPanel) vipPanel->SetActive(false);
    });
}

// Affordability is worked out afresh at each opening and sets both the button and the price
// colour.
void UiManager::ShowResetPanel() {
    PlayUiSound(UiSound::Click);
    DismissVipDialog();
    // The reset is offered only to a player who can pay for it.
    const core::GameManager& gameManager = game_.Get<core::GameManager>();
    // A balance exactly equal to the price is enough.
    const bool affordable = gameManager.GetDiamondsNum() >= core::Config::resetVipDataDiamonds;
    if (Node* reset = resetPanel ? resetPanel->Find("content/body/reset") : nullptr) {
        if (auto* button = reset->GetComponent<engine::Button>()) button->interactable = affordable;
        if (Node* price = reset->Find("priceText")) {
            if (auto* text = price->GetComponent<engine::Text>()) {
                text->color = affordable ? gameManager.colorWhite : gameManager.colorRed;
            }
        }
    }
    ShowWayA(resetPanel, {&resetScaleTweener, &resetFadeTweener});
}

void UiManager::HideResetPanel() {
    PlayUiSound(UiSound::Click);
    HideWayA(resetPanel, {&resetScaleTweener, &resetFadeTweener}, 0.35f);
}

void UiManager::ShowMemberMessageDialog() {
    PlayUiSound(UiSound::Click);
    ShowWayA(memberMessagePanel, {&memberMessageScaleTweener});
}

void UiManager::HideMemberMessageDialog() {
    PlayUiSound(UiSound::Click);
    HideWayA(memberMessagePanel, {&memberMessageScaleTweener}, 0.35f);
}

// With isBag false, the first-member guide follows 0.25 s after the panel starts to open. The
// value isn't stored, so the caller has to pass it again when hiding.
void UiManager::ShowGetNewMemberDialog(bool isBag) {
    isShowGetNewMemberPanel = true;
    ShowWayA(getNewMemberPanel, {&getNewMemberScaleTweener});
    if (!isBag)
        After(0.25f, [this] { game_.Get<ui::GuideManager>().ShowFirstGetNewMemberGuide(); });
}

void UiManager::HideGetNewMemberDialog(bool isBag) {
    isShowGetNewMemberPanel = false;
    HideWayA(getNewMemberPanel, {&getNewMemberScaleTweener}, 0.25f);
    // The wait equals the panel's own hide delay, so the home menu is called back as the panel
    // goes.
    if (!isBag) After(0.25f, [this] { ShowAllHomeMenu(false); });
}

// This overload closes the panel without ever bringing the home menu back.
void UiManager::HideGetNewMemberDialog() {
    isShowGetNewMemberPanel = false;
    HideWayA(getNewMemberPanel, {&getNewMemberScaleTweener}, 0.25f);
}

void UiManager::ShowUnlockMemberPanel() {
    PlayUiSound(UiSound::GetNewMember);
    // Locks the card again for every reveal, whatever state the previous one left.
    isCanHideUnlockMember_ = false;
    if (unlockMemberPanel) unlockMemberPanel->SetActive(true);
    unlockMemberSequence.Restart();
}

void UiManager::HideUnlockMemberPanel() {
    // The card stays until its reveal is over: an early tap does nothing.
    if (!isCanHideUnlockMember_) return;
    // Clearing the flag lets one reveal be closed once: a second tap returns above instead of
    // restarting the closing sequence.
    isCanHideUnlockMember_ = false;
    hideUnlockMemberSequence.Restart();
}

// Closes the ordinary panel first; the mask and the full sequence start 0.35 s later, when its
// hide delay is over.
void UiManager::HideUpgradeGoodPanelForFull() {
    HideUpgradeGoodPanel();
    After(0.35f, [this] {
        if (upgradeGoodMask) upgradeGoodMask->SetActive(true);
        upgradeGoodFullSequence.Restart();
    });
}

void UiManager::PlayUpgradeGoodAnimation() {
    upgradeGoodSequence.Restart();
}

void UiManager::ShowUpgradeGoodPanel() {
    PlayUiSound(UiSound::Click);
    ShowWayA(upgradeGoodPanel, {&upgradeGoodScaleTweener});
}

void UiManager::HideUpgradeGoodPanel() {
    PlayUiSound(UiSound::Click);
    HideWayA(upgradeGoodPanel, {&upgradeGoodScaleTweener}, 0.35f);
}

engine::Node* UiManager::GetVipLevelContent() const {
    return vipPanel ? vipPanel->Find("content/body/vipLevelList/vipLevelContent") : nullptr;
}

engine::Node* UiManager::GetVipSkillContent() const {
    return vipPanel ? vipPanel->Find("content/body/vipSkillTree/vipSkillContent") : nullptr;
}

namespace {

// The VIP pop-ups belong to the VIP panel: a tap on its tree while it closes, or a pop-up that
// reopens over another entry 0.35 s after the tap, must not show one over the home screen.
bool VipPanelShows(const UiManager& ui) {
    // The active flag alone is not enough, since the panel stays active for the 0.35 s it takes to
    // close; the sequence's direction tells closing from open.
    return ui.vipPanel && ui.vipPanel->IsActiveSelf() && !ui.vipSequence.IsBackwards();
}

}  // namespace

void UiManager::ShowVipDetailsDialog(int position) {
    if (!VipPanelShows(*this)) return;
    PlayUiSound(UiSound::Click);
    // Over the title of the tapped level entry (when the list has it).
    Node* levels = GetVipLevelContent();
    // A position outside the list skips only the placement: the pop-up still opens, where it was
    // last put.
    if (vipDetailsPanel && levels && position >= 0 &&
        static_cast<std::size_t>(position) < levels->ChildCount()) {
        Node* entry = levels->Child(static_cast<std::size_t>(position));
        Node* title = entry->Find("title");
        vipDetailsPanel->SetPosition((title ? title : entry)->Position());
    }
    // The position is passed on unchecked, so the callback can receive one that is outside the
    // list.
    if (vipDetailsPanel && callbacks_.vipLevel) callbacks_.vipLevel(*vipDetailsPanel, position);
    vipDetailsScaleTweener.PlayForward();
    isShowVipDetailsPanel = true;
}

// With isShow true this moves the pop-up to another entry: it shrinks, then reopens 0.35 s later
// through the full show, which tests the VIP panel again. With isShow false the position is
// unused.
void UiManager::HideVipDetailsDialog(int position, bool isShow) {
    vipDetailsScaleTweener.PlayBackwards();
    isShowVipDetailsPanel = false;
    if (isShow) After(0.35f, [this, position] { ShowVipDetailsDialog(position); });
}

// The skills form a grid, with positionI choosing the row and positionJ the entry within it: 1 and
// 2 mean the third skill of the second row. If either is out of range, the pop-up keeps its last
// place.
void UiManager::ShowVipSkillDetails(int positionI, int positionJ) {
    if (!VipPanelShows(*this)) return;
    PlayUiSound(UiSound::Click);
    Node* tree = GetVipSkillContent();
    if (vipSkillPanel && tree && positionI >= 0 &&
        static_cast<std::size_t>(positionI) < tree->ChildCount()) {
        Node* row = tree->Child(static_cast<std::size_t>(positionI));
        if (positionJ >= 0 && static_cast<std::size_t>(positionJ) < row->ChildCount()) {
            Node* skill = row->Child(static_cast<std::size_t>(positionJ));
            Node* count = skill->Find("count");
            vipSkillPanel->SetPosition((count ? count : skill)->Position());
        }
    }
    if (vipSkillPanel && callbacks_.vipSkill) {
        callbacks_.vipSkill(*vipSkillPanel, positionI, positionJ);
    }
    vipSkillScaleTweener.PlayForward();
    isShowVipSkillDetailsPanel = true;
}

void UiManager::HideVipSkillDetails(int positionI, int positionJ, bool isShow) {
    vipSkillScaleTweener.PlayBackwards();
    isShowVipSkillDetailsPanel = false;
    if (isShow) {
        After(0.35f, [this, positionI, positionJ] { ShowVipSkillDetails(positionI, positionJ); });
    }
}

void UiManager::DismissVipDialog() {
    DismissVipLevelDetailsDialog();
    DismissVipSkillDetailsDialog();
}

void UiManager::DismissVipLevelDetailsDialog() {
    // The flag keeps a pop-up that isn't open from being played backwards. The 0 is a filler, as
    // nothing is reopened.
    if (isShowVipDetailsPanel) HideVipDetailsDialog(0, false);
}

void UiManager::DismissVipSkillDetailsDialog() {
    if (isShowVipSkillDetailsPanel) HideVipSkillDetails(0, 0, false);
}

void UiManager::ShowExperienceDismiss() {
    ShowWayA(experienceDismiss, {&experienceDismissFadeTweener});
}

void UiManager::HideExperienceDismiss() {
    HideWayA(experienceDismiss, {&experienceDismissFadeTweener}, 0.2f);
}

void UiManager::ShowWhiteLight() {
    ShowWayA(whiteLight, {&whiteLightFadeTweener});
}

void UiManager::HideWhiteLight() {
    HideWayA(whiteLight, {&whiteLightFadeTweener}, 0.3f);
}

}  // namespace ui
