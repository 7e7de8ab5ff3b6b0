// UiManager's panel machinery: the reusable tweens built at wake, the four show and hide ways,
// the home menus and the catalogue's Show/Hide operations.
#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Config.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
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

// How long the reward diamonds take to fly to the top bar's counter.
constexpr float kDiamondFlightSeconds = 0.45f;

engine::Node* Content(const NodeHandle& panel) {
    return panel ? panel->Find("content") : nullptr;
}

// A paused sequence that stays alive when it completes, holding the given tweens at time 0:
// the form every reusable show/hide animation takes.
Sequence Reusable(engine::TweenRunner& runner, std::initializer_list<engine::Tween> tweens) {
    Sequence sequence = runner.CreateSequence();
    for (const engine::Tween& tween : tweens) sequence.Insert(0.0f, tween);
    sequence.SetAutoKill(false).Pause();
    return sequence;
}

// Scale of `node` to `scale`; an empty sequence when the layout lacks the node.
Sequence ScaleTween(engine::TweenRunner& runner, Node* node, float scale, float seconds) {
    if (!node) return Sequence();
    return Reusable(runner, {runner.Scale(*node, scale, seconds).SetEase(Ease::OutBack)});
}

Sequence FadeTween(engine::TweenRunner& runner, Node* node, float alpha, float seconds) {
    if (!node) return Sequence();
    return Reusable(runner, {runner.Fade(*node, alpha, seconds).SetEase(Ease::Linear)});
}

void SetImageAlpha(Node& node, float alpha) {
    if (auto* image = node.GetComponent<engine::Image>()) image->color.a = alpha;
}

}  // namespace

// --- building -------------------------------------------------------------------------------

void UiManager::BuildTweens() {
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    engine::TweenRunner& r = *runner;
    const auto slide = [&r](const NodeHandle& dialog) {
        if (!dialog) return Sequence();
        return Reusable(r, {r.LocalMove(*dialog, {0.0f, 0.0f}, 0.25f).SetEase(Ease::Linear)});
    };
    seaAreaMoveTweener = slide(seaAreaDialog);
    shopMoveTweener = slide(shopDialog);
    if (uiBottom) {
        bottomMoveTweener =
            Reusable(r, {r.AnchorMoveY(*uiBottom, -250.0f, 0.25f).SetEase(Ease::Linear)});
    }
    if (uiLeft) {
        leftMoveTweener =
            Reusable(r, {r.AnchorMoveX(*uiLeft, -300.0f, 0.25f).SetEase(Ease::Linear)});
    }
    if (uiRight) {
        rightMoveTweener =
            Reusable(r, {r.AnchorMoveX(*uiRight, 150.0f, 0.25f).SetEase(Ease::Linear)});
    }
    upgradeScaleTweener = ScaleTween(r, upgradeDialog.Get(), 1.0f, 0.35f);
    illustratedBoosScaleTweener = ScaleTween(r, illustratedBookDialog.Get(), 1.0f, 0.35f);
    upgradeGoodScaleTweener = ScaleTween(r, Content(upgradeGoodPanel), 1.0f, 0.35f);
    memberMessageScaleTweener = ScaleTween(r, Content(memberMessagePanel), 1.0f, 0.35f);
    settingFadeTweener = FadeTween(r, settingPanel.Get(), 0.5f, 0.3f);
    settingScaleTweener = ScaleTween(r, Content(settingPanel), 1.0f, 0.3f);
    boxRemindScaleTweener = ScaleTween(r, Content(boxRemindPanel), 1.0f, 0.35f);
    openBoxTweener = FadeTween(r, openBoxPanel.Get(), 0.95f, 0.3f);
    if (vipPanel && Content(vipPanel)) {
        vipSequence = Reusable(r, {r.Scale(*Content(vipPanel), 1.0f, 0.35f).SetEase(Ease::OutBack),
                                   r.Fade(*vipPanel, 0.6f, 0.35f).SetEase(Ease::Linear)});
    }
    vipDetailsScaleTweener = ScaleTween(r, vipDetailsPanel.Get(), 1.0f, 0.35f);
    vipSkillScaleTweener = ScaleTween(r, vipSkillPanel.Get(), 1.0f, 0.35f);
    resetFadeTweener = FadeTween(r, resetPanel.Get(), 0.6f, 0.35f);
    resetScaleTweener = ScaleTween(r, Content(resetPanel), 1.0f, 0.35f);
    moneyBoxScaleTweener = ScaleTween(r, Content(moneyBoxPanel), 1.0f, 0.25f);
    adsGainScaleTweener = ScaleTween(r, Content(adsGainPanel), 1.0f, 0.25f);
    diamondBoxScaleTweener = ScaleTween(r, Content(diamondBoxPanel), 1.0f, 0.25f);
    goodBoxScaleTweener = ScaleTween(r, Content(goodBoxPanel), 1.0f, 0.25f);
    fishBookScaleTweener = ScaleTween(r, Content(fishBookPanel), 1.0f, 0.25f);
    taskScaleTweener = ScaleTween(r, Content(taskPanel), 1.0f, 0.25f);
    getNewMemberScaleTweener = ScaleTween(r, Content(getNewMemberPanel), 1.0f, 0.25f);
    noMemberMessageScaleTweener = ScaleTween(r, Content(noMemberMessagePanel), 1.0f, 0.25f);
    treasureHuntScaleTweener = ScaleTween(r, Content(treasureHuntPanel), 1.0f, 0.25f);
    shopTurntableIncomeScaleTweener = ScaleTween(r, Content(shopTurntableIncomePanel), 1.0f, 0.25f);
    experienceDismissFadeTweener = FadeTween(r, experienceDismiss.Get(), 0.6f, 0.2f);
    if (offlineRevenuePanel && Content(offlineRevenuePanel)) {
        offlineRevenueSequence = Reusable(
            r, {r.Fade(*offlineRevenuePanel, 0.6f, 0.35f).SetEase(Ease::Linear),
                r.Scale(*Content(offlineRevenuePanel), 1.0f, 0.35f).SetEase(Ease::OutBack)});
    }
    challengeScaleTweener = ScaleTween(r, Content(challengePanel), 1.2f, 0.25f);
    whiteLightFadeTweener = FadeTween(r, whiteLight.Get(), 1.0f, 0.3f);

    if (upgradeGoodPanel) {
        Node* icon = upgradeGoodPanel->Find("content/body/iconBg");
        Node* level = upgradeGoodPanel->Find("content/body/levelText");
        if (icon && level) {
            upgradeGoodSequence = r.CreateSequence();
            upgradeGoodSequence.Insert(0.0f, r.Scale(*icon, 1.25f, 0.15f).SetEase(Ease::Linear));
            upgradeGoodSequence.Insert(
                0.15f, r.Tilt(*icon, {0.0f, 90.0f, 0.0f}, 0.2f).SetEase(Ease::Linear));
            upgradeGoodSequence.Insert(
                0.35f, r.Tilt(*icon, {0.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear));
            upgradeGoodSequence.Insert(0.55f, r.Scale(*icon, 1.0f, 0.15f).SetEase(Ease::Linear));
            upgradeGoodSequence.Insert(0.0f, r.Scale(*level, 2.0f, 0.3f).SetEase(Ease::Linear));
            upgradeGoodSequence.Insert(0.3f, r.Scale(*level, 1.0f, 0.3f).SetEase(Ease::Linear));
            upgradeGoodSequence.SetAutoKill(false).Pause();
        }
    }
    if (Node* mask = upgradeGoodMask.Get()) {
        upgradeGoodFullSequence = r.CreateSequence();
        upgradeGoodFullSequence.Insert(0.0f, r.Fade(*mask, 0.8f, 0.3f).SetEase(Ease::Linear));
        upgradeGoodFullSequence.Insert(3.0f, r.Fade(*mask, 0.0f, 0.3f).SetEase(Ease::Linear));
        if (Node* message = mask->Find("message")) {
            message->SetLocalScale(0.0f);
            upgradeGoodFullSequence.Insert(0.0f,
                                           r.Scale(*message, 1.0f, 0.35f).SetEase(Ease::OutBack));
            upgradeGoodFullSequence.Insert(3.0f,
                                           r.Scale(*message, 0.0f, 0.35f).SetEase(Ease::InBack));
        }
        NodeHandle handle = mask->Handle();
        upgradeGoodFullSequence.SetAutoKill(false).Pause().OnComplete([handle] {
            if (handle) handle->SetActive(false);
        });
    }
    BuildUnlockMemberSequences(r);

    diamondRestPositions_.clear();
    if (diamonds) {
        for (const auto& icon : diamonds->Children())
            diamondRestPositions_.push_back(icon->Position());
    }

    // The treasure hunt's hint pulses for the whole scene, shown or not.
    if (Node* hint = treasureHuntPanel ? treasureHuntPanel->Find("content/body/hint") : nullptr) {
        r.Scale(*hint, 1.1f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
    }
}

void UiManager::BuildUnlockMemberSequences(engine::TweenRunner& r) {
    Node* panel = unlockMemberPanel.Get();
    Node* card = panel ? panel->Find("card") : nullptr;
    Node* lock = card ? card->Find("lock") : nullptr;
    Node* group = card ? card->Find("content") : nullptr;
    Node* icon = group ? group->Find("icon") : nullptr;
    Node* ribbon = group ? group->Find("ribbon") : nullptr;
    Node* skill = group ? group->Find("skillBg") : nullptr;
    if (!card || !lock || !group || !icon || !ribbon || !skill) return;
    unlockMemberSequence = r.CreateSequence();
    unlockMemberSequence.Insert(0.0f, r.Fade(*panel, 0.4f, 0.3f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(0.0f, r.AnchorMoveY(*card, -700.0f, 1.2f).SetEase(Ease::InOutBack));
    // Two whole turns, the second going on from where the first ended.
    unlockMemberSequence.Insert(0.2f,
                                r.Rotate(*card, -360.0f, 0.5f).SetRelative().SetEase(Ease::Linear));
    unlockMemberSequence.Insert(0.7f,
                                r.Rotate(*card, -360.0f, 0.5f).SetRelative().SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.2f, r.Scale(*lock, 3.0f, 0.3f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.2f, r.Fade(*lock, 0.0f, 0.3f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.2f, r.Fade(*group, 1.0f, 0.02f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.2f, r.Scale(*icon, 1.0f, 0.02f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.5f, r.Scale(*ribbon, 1.0f, 0.4f).SetEase(Ease::OutBack));
    unlockMemberSequence.Insert(1.95f, r.Scale(*skill, 1.0f, 0.4f).SetEase(Ease::OutBack));
    unlockMemberSequence.SetAutoKill(false).Pause().OnComplete(
        [this] { isCanHideUnlockMember_ = true; });

    hideUnlockMemberSequence = r.CreateSequence();
    for (Node* widget : {icon, ribbon, skill}) {
        hideUnlockMemberSequence.Insert(0.0f, r.Scale(*widget, 0.0f, 0.3f).SetEase(Ease::InBack));
    }
    NodeHandle handle = panel->Handle();
    hideUnlockMemberSequence.SetAutoKill(false).Pause().OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

// --- the ways -------------------------------------------------------------------------------

void UiManager::ShowWayA(const NodeHandle& panel, std::initializer_list<Sequence*> tweens) {
    CancelPendingHide(panel);
    if (panel) panel->SetActive(true);
    for (Sequence* tween : tweens) tween->PlayForward();
}

void UiManager::HideWayA(const NodeHandle& panel, std::initializer_list<Sequence*> tweens,
                         float seconds) {
    for (Sequence* tween : tweens) tween->PlayBackwards();
    HideAfter(panel, seconds, [this, panel] {
        if (panel) panel->SetActive(false);
        ReturnToLaidOutPlace(panel);
    });
}

void UiManager::ShowAbove(const NodeHandle& panel, const NodeHandle& opener) {
    Node* shown = panel.Get();
    Node* over = opener.Get();
    if (!shown || !over || shown == over || shown->Parent() != over->Parent() ||
        !shown->IsActiveSelf() || shown->SiblingIndex() > over->SiblingIndex()) {
        return;
    }
    const int index = shown->SiblingIndex();
    Node* before =
        index > 0 ? shown->Parent()->Child(static_cast<std::size_t>(index - 1)) : nullptr;
    raisedPanels_.push_back({panel, before ? before->Handle() : NodeHandle()});
    // Moved up past the opener, it lands right after it.
    shown->SetSiblingIndex(over->SiblingIndex());
}

void UiManager::ReturnToLaidOutPlace(const NodeHandle& panel) {
    const auto raised =
        std::find_if(raisedPanels_.begin(), raisedPanels_.end(),
                     [&panel](const RaisedPanel& entry) { return entry.panel == panel; });
    if (raised == raisedPanels_.end()) return;
    const NodeHandle laidOutAfter = raised->laidOutAfter;
    raisedPanels_.erase(raised);
    Node* node = panel.Get();
    if (!node) return;
    if (Node* before = laidOutAfter.Get(); before && before->Parent() == node->Parent()) {
        // Moved down, it takes the index it is given: the one right after its old neighbour.
        node->SetSiblingIndex(before->SiblingIndex() + 1);
    } else {
        node->SetAsFirstSibling();
    }
}

void UiManager::ShowBagDialog(const NodeHandle& panel, Sequence& tween) {
    if (panel) InitBoxDialog(*panel, NodeHandle(), tween);
}

void UiManager::HideBagDialog(const NodeHandle& panel, Sequence& tween) {
    if (panel) ClearBoxDialog(*panel, false, tween);
}

void UiManager::InitBoxDialog(Node& panel, NodeHandle item, Sequence& tweener) {
    panel.SetActive(true);
    lifted_ = LiftedItem{};
    engine::TweenRunner* runner = Tweens();
    Node* content = panel.Find("content");
    Node* iconSpot = content ? content->Find("body/iconBg") : nullptr;
    if (item && item->Parent() && runner && iconSpot && panel.Parent()) {
        lifted_ =
            LiftedItem{item, item->Parent()->Handle(), item->SiblingIndex(), item->Position()};
        // The spot's place in the shown dialog: read at full scale, then back to hidden.
        content->SetLocalScale(1.0f);
        // Its centre, whatever its pivot: most spots hang from their top edge, and an item
        // sent to the pivot would land on the title bar.
        const engine::Rect spotRect = iconSpot->LocalRect();
        const engine::Vec2 spot = iconSpot->LocalToWorld(spotRect.Center());
        content->SetLocalScale(0.0f);
        // Above the dialog, in the layer that holds the panels.
        item->SetParent(*panel.Parent(), true);
        item->SetAsLastSibling();
        runner->Move(*item, spot, 0.25f).SetEase(Ease::Linear);
        runner->Scale(*item, 1.5f, 0.25f).SetEase(Ease::OutBack);
    }
    tweener.PlayForward();
}

void UiManager::ClearBoxDialog(Node& panel, bool isDestroy, Sequence& tweener) {
    engine::TweenRunner* runner = Tweens();
    const LiftedItem lifted = lifted_;
    lifted_ = LiftedItem{};
    if (lifted.item && runner) {
        if (isDestroy) {
            NodeHandle item = lifted.item;
            runner->Scale(*item, 0.0f, 0.35f).SetEase(Ease::InBack).OnComplete([item] {
                if (item) item->Destroy();
            });
        } else {
            runner->Move(*lifted.item, lifted.worldPosition, 0.25f).SetEase(Ease::Linear);
            runner->Scale(*lifted.item, 1.0f, 0.25f).SetEase(Ease::InBack);
        }
    }
    tweener.PlayBackwards();
    NodeHandle panelHandle = panel.Handle();
    After(0.35f, [this, panelHandle, lifted, isDestroy] {
        if (!isDestroy && lifted.item && lifted.list) {
            lifted.item->SetParent(*lifted.list, true);
            lifted.item->SetSiblingIndex(lifted.index);
        }
        if ((lifted.item || isDestroy) && callbacks_.bagItemReturned) callbacks_.bagItemReturned();
        if (panelHandle) panelHandle->SetActive(false);
    });
}

void UiManager::InitDialogNormalValue(Node& dialog) {
    if (auto* image = dialog.GetComponent<engine::Image>()) {
        image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
    if (Node* content = dialog.Find("content")) content->SetLocalScale(0.0f);
}

void UiManager::InitDialogAnimation(Node& dialog, Sequence& sequence,
                                    std::function<void()> callback) {
    InitDialogNormalValue(dialog);
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    sequence = runner->CreateSequence();
    sequence.Insert(0.0f,
                    runner->Fade(dialog, dialogFadeValue, dialogShowTime).SetEase(Ease::Linear));
    if (Node* content = dialog.Find("content")) {
        sequence.Insert(0.0f, runner->Scale(*content, 1.0f, dialogShowTime).SetEase(Ease::OutBack));
    }
    NodeHandle handle = dialog.Handle();
    sequence.SetAutoKill(false).Pause().OnRewind([handle, callback = std::move(callback)] {
        if (handle) handle->SetActive(false);
        if (callback) callback();
    });
}

void UiManager::ShowDialog(Node& panel, Sequence& sequence) {
    panel.SetActive(true);
    sequence.PlayForward();
}

void UiManager::HideDialog(Sequence& sequence) {
    sequence.PlayBackwards();
}

void UiManager::ShowStandardDialog(const NodeHandle& panel, Sequence& sequence) {
    if (!panel) return;
    if (!sequence.IsActive()) InitDialogAnimation(*panel, sequence);
    ShowDialog(*panel, sequence);
}

void UiManager::PlayPanelPopIn(Node& panel) {
    SetImageAlpha(panel, 0.0f);
    Node* content = panel.Find("content");
    if (content) content->SetLocalScale(0.0f);
    panel.SetActive(true);
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(panel, 0.6f, 0.25f).SetEase(Ease::Linear));
    if (content) {
        sequence.Insert(0.0f, runner->Scale(*content, 1.0f, 0.3f).SetEase(Ease::OutBack));
    }
}

void UiManager::PlayPanelPopOut(Node& panel) {
    engine::TweenRunner* runner = Tweens();
    if (!runner) {
        panel.SetActive(false);
        return;
    }
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(panel, 0.0f, 0.2f).SetEase(Ease::Linear));
    if (Node* content = panel.Find("content")) {
        sequence.Insert(0.0f, runner->Scale(*content, 0.0f, 0.2f).SetEase(Ease::InBack));
    }
    NodeHandle handle = panel.Handle();
    sequence.OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

// --- home menus and sliding dialogs ---------------------------------------------------------

void UiManager::HideAllHomeMenu() {
    bottomMoveTweener.PlayForward();
    leftMoveTweener.PlayForward();
    rightMoveTweener.PlayForward();
}

void UiManager::ShowAllHomeMenu(bool isSetVipParent) {
    bottomMoveTweener.PlayBackwards();
    leftMoveTweener.PlayBackwards();
    rightMoveTweener.PlayBackwards();
    if (!isSetVipParent) return;
    HideAfter(vip, 0.25f, [this] {
        if (vip && uiLeft) vip->SetParent(*uiLeft, true);
    });
}

void UiManager::SetVipBtnParent() {
    // A shop opened again as it slides away keeps the button in the holder that stays on screen.
    CancelPendingHide(vip);
    if (vip && vipContent) vip->SetParent(*vipContent, true);
}

void UiManager::ShowShopPanel() {
    SetVipBtnParent();
    PlayUiSound(UiSound::OpenShop);
    shopMoveTweener.PlayForward();
    HideAllHomeMenu();
    After(0.35f, [this] { game_.Get<ui::GuideManager>().ShowFirstShopGuide(); });
}

void UiManager::HideShopPanel() {
    shopMoveTweener.PlayBackwards();
    ShowAllHomeMenu(true);
}

void UiManager::ShowSeaAreaDialog(bool isFishExperienceGuide) {
    PlayUiSound(UiSound::Click);
    seaAreaMoveTweener.PlayForward();
    HideAllHomeMenu();
    After(0.35f, [this, isFishExperienceGuide] {
        ui::GuideManager& guide = game_.Get<ui::GuideManager>();
        guide.ShowGoNextSeaGuide();  // shows itself only the first time
        if (isFishExperienceGuide) guide.ShowCollectFishExperienceGuide();
    });
}

void UiManager::HideSeaAreaDialog(bool isInitData) {
    seaAreaMoveTweener.PlayBackwards();
    ShowAllHomeMenu(false);
    if (!isInitData) return;
    // The new sea is drawn only once the dialog is out of the way.
    After(0.25f, [this] {
        if (callbacks_.seaChanged) callbacks_.seaChanged();
        game_.Get<core::GameManager>().ShowBoatWaves();
    });
}

// --- way A ----------------------------------------------------------------------------------

void UiManager::ShowUpgradeDialog() {
    PlayUiSound(UiSound::Click);
    ui::GuideManager& guide = game_.Get<ui::GuideManager>();
    if (guide.IsShowQuickUpgradeGuide()) guide.HideQuickUpgradeGuide();
    CancelPendingHide(upgradeDialog);
    upgradeScaleTweener.PlayForward();
    ClickUpgradeTabsForPosition(0);
}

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

void UiManager::HideUpgradeDialog() {
    PlayUiSound(UiSound::Click);
    upgradeScaleTweener.PlayBackwards();
    HideAfter(upgradeDialog, 0.35f, [this] {
        Node* pages = upgradeDialog ? upgradeDialog->Find("content/body/pages") : nullptr;
        if (!pages) return;
        for (const auto& page : pages->Children()) page->SetActive(false);
    });
}

void UiManager::ClickUpgradeTabsForPosition(int position) {
    PlayUiSound(UiSound::Click);
    // A position outside the three tabs selects the nearest one.
    upgradeTabsIndex = std::clamp(position, 0, 2);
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
    UpgradeListShake();
}

void UiManager::UpgradeListShake() {
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    // A squeeze played forward then backwards: the entry ends at its resting scale.
    const auto squeeze = [runner](Node& entry) {
        Sequence sequence = runner->CreateSequence();
        sequence.Insert(
            0.0f, runner->Scale(entry, engine::Vec2{0.9f, 0.95f}, 0.08f).SetEase(Ease::Flash));
        sequence.Insert(0.1f, runner->Scale(entry, 1.0f, 0.08f).SetEase(Ease::Linear));
        sequence.SetLoops(2, engine::LoopType::Yoyo);
    };
    const auto wobble = [runner](Node& entry) {
        runner->Rotate(entry, 15.0f, 0.12f)
            .SetEase(Ease::Linear)
            .SetLoops(4, engine::LoopType::Yoyo);
    };
    const auto children = [](const NodeHandle& list) {
        std::vector<Node*> out;
        if (list) {
            for (const auto& child : list->Children()) out.push_back(child.get());
        }
        return out;
    };
    if (upgradeTabsIndex == 0) {
        std::vector<Node*> rows = children(shipsContent);
        if (!rows.empty()) rows.pop_back();  // the boat row stays still
        for (Node* row : rows) squeeze(*row);
    } else if (upgradeTabsIndex == 1) {
        std::vector<Node*> rows = children(crewContent);
        for (std::size_t i = 1; i < rows.size(); ++i) squeeze(*rows[i]);
    } else {
        for (Node* good : children(articleEquipmentContent)) wobble(*good);
        for (Node* good : children(articleBagContent)) wobble(*good);
    }
}

void UiManager::SetBoatUpgradeTrembling() {
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    runner->KillTag(kBoatPulseTag, true);
    Node* barrel = game_.Get<core::GameManager>().GetNowBoatBarrel();
    Node* boat = barrel ? barrel->Parent() : nullptr;
    if (!boat) return;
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

void UiManager::ClickBookTab(int position) {
    PlayUiSound(UiSound::Click);
    if (position != 0 && position != 1) return;
    // The book's rows are the sea's: ordinary fish on tab 0, the bosses on tab 1.
    if (callbacks_.fishBook) callbacks_.fishBook(illustratedBookContent.Get(), position == 1);
    // Every entry wears its tab's colour: its title, its message and its icon's background.
    const engine::Color entryColor =
        position == 0 ? engine::Color{90.0f / 255.0f, 130.0f / 255.0f, 192.0f / 255.0f, 1.0f}
                      : engine::Color{150.0f / 255.0f, 46.0f / 255.0f, 73.0f / 255.0f, 1.0f};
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

void UiManager::ShowSettingPanel() {
    PlayUiSound(UiSound::Click);
    ShowWayA(settingPanel, {&settingScaleTweener, &settingFadeTweener});
}

void UiManager::HideSettingPanel() {
    PlayUiSound(UiSound::Click);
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
    if (treasureHuntPanel && callbacks_.treasureHunt) callbacks_.treasureHunt(*treasureHuntPanel);
    ShowWayA(treasureHuntPanel, {&treasureHuntScaleTweener});
}

void UiManager::HideTreasureHuntPanel() {
    HideWayA(treasureHuntPanel, {&treasureHuntScaleTweener}, 0.25f);
}

void UiManager::ShowOfflineRevenueDialog(float leaveTime, float maxTime) {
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
    vipSequence.PlayBackwards();
    DismissVipDialog();
    HideAfter(vipPanel, 0.35f, [this] {
        if (vipPanel) vipPanel->SetActive(false);
    });
}

void UiManager::ShowResetPanel() {
    PlayUiSound(UiSound::Click);
    DismissVipDialog();
    // The reset is offered only to a player who can pay for it.
    const core::GameManager& gameManager = game_.Get<core::GameManager>();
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

void UiManager::ShowGetNewMemberDialog(bool isBag) {
    isShowGetNewMemberPanel = true;
    ShowWayA(getNewMemberPanel, {&getNewMemberScaleTweener});
    if (!isBag)
        After(0.25f, [this] { game_.Get<ui::GuideManager>().ShowFirstGetNewMemberGuide(); });
}

void UiManager::HideGetNewMemberDialog(bool isBag) {
    isShowGetNewMemberPanel = false;
    HideWayA(getNewMemberPanel, {&getNewMemberScaleTweener}, 0.25f);
    if (!isBag) After(0.25f, [this] { ShowAllHomeMenu(false); });
}

void UiManager::HideGetNewMemberDialog() {
    isShowGetNewMemberPanel = false;
    HideWayA(getNewMemberPanel, {&getNewMemberScaleTweener}, 0.25f);
}

void UiManager::ShowUnlockMemberPanel() {
    PlayUiSound(UiSound::GetNewMember);
    isCanHideUnlockMember_ = false;
    if (unlockMemberPanel) unlockMemberPanel->SetActive(true);
    unlockMemberSequence.Restart();
}

void UiManager::HideUnlockMemberPanel() {
    // The card stays until its reveal is over: an early tap does nothing.
    if (!isCanHideUnlockMember_) return;
    isCanHideUnlockMember_ = false;
    hideUnlockMemberSequence.Restart();
}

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
    return ui.vipPanel && ui.vipPanel->IsActiveSelf() && !ui.vipSequence.IsBackwards();
}

}  // namespace

void UiManager::ShowVipDetailsDialog(int position) {
    if (!VipPanelShows(*this)) return;
    PlayUiSound(UiSound::Click);
    // Over the title of the tapped level entry (when the list has it).
    Node* levels = GetVipLevelContent();
    if (vipDetailsPanel && levels && position >= 0 &&
        static_cast<std::size_t>(position) < levels->ChildCount()) {
        Node* entry = levels->Child(static_cast<std::size_t>(position));
        Node* title = entry->Find("title");
        vipDetailsPanel->SetPosition((title ? title : entry)->Position());
    }
    if (vipDetailsPanel && callbacks_.vipLevel) callbacks_.vipLevel(*vipDetailsPanel, position);
    vipDetailsScaleTweener.PlayForward();
    isShowVipDetailsPanel = true;
}

void UiManager::HideVipDetailsDialog(int position, bool isShow) {
    vipDetailsScaleTweener.PlayBackwards();
    isShowVipDetailsPanel = false;
    if (isShow) After(0.35f, [this, position] { ShowVipDetailsDialog(position); });
}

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

// --- way B ----------------------------------------------------------------------------------

void UiManager::ShowMoneyBoxDialog() {
    ShowBagDialog(moneyBoxPanel, moneyBoxScaleTweener);
}
void UiManager::HideMoneyBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(moneyBoxPanel, moneyBoxScaleTweener);
}
void UiManager::ShowDiamondBoxDialog() {
    ShowBagDialog(diamondBoxPanel, diamondBoxScaleTweener);
}
void UiManager::HideDiamondBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(diamondBoxPanel, diamondBoxScaleTweener);
}
void UiManager::ShowGoodBoxDialog() {
    ShowBagDialog(goodBoxPanel, goodBoxScaleTweener);
}
void UiManager::HideGoodBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(goodBoxPanel, goodBoxScaleTweener);
}
void UiManager::ShowGetNewFishDialog() {
    ShowBagDialog(fishBookPanel, fishBookScaleTweener);
}
void UiManager::HideGetNewFishDialog(bool /*isDestroy*/) {
    HideBagDialog(fishBookPanel, fishBookScaleTweener);
}
void UiManager::ShowTaskDialog() {
    ShowBagDialog(taskPanel, taskScaleTweener);
}
void UiManager::HideTaskDialog(bool /*isDestroy*/) {
    HideBagDialog(taskPanel, taskScaleTweener);
}
void UiManager::ShowShopTurntableIncomeDialog() {
    isShowShopTurntableIncomePanel = true;
    ShowBagDialog(shopTurntableIncomePanel, shopTurntableIncomeScaleTweener);
}
void UiManager::HideShopTurntableIncomeDialog(bool /*isDestroy*/) {
    isShowShopTurntableIncomePanel = false;
    HideBagDialog(shopTurntableIncomePanel, shopTurntableIncomeScaleTweener);
}
void UiManager::ShowAdsGainPanel() {
    isShowAdsGainPanel = true;
    ShowBagDialog(adsGainPanel, adsGainScaleTweener);
}
void UiManager::HideAdsGainPanel(bool /*isDestroy*/) {
    isShowAdsGainPanel = false;
    HideBagDialog(adsGainPanel, adsGainScaleTweener);
}

// --- way C ----------------------------------------------------------------------------------

void UiManager::ShowSignInDialog() {
    if (callbacks_.signIn) callbacks_.signIn();
    ShowStandardDialog(signInPanel, signInSequence);
}
void UiManager::HideSignInDialog() {
    HideDialog(signInSequence);
}
void UiManager::ShowDailyTaskDialog() {
    if (callbacks_.dailyTasks) callbacks_.dailyTasks();
    ShowStandardDialog(dailyTaskPanel, dailyTaskSequence);
}
void UiManager::HideDailyTaskDialog() {
    HideDialog(dailyTaskSequence);
}

// --- way D ----------------------------------------------------------------------------------

// The details rise out of the hunt panel's details button: the content grows up from below
// its place while the box icon settles into its spot, over a dim that replaces the hunt
// panel's own (two dims would stack). The rest places are the layout's.
namespace {
constexpr int kTreasureDetailsTag = 4418;
constexpr float kTreasureDetailsSeconds = 0.2f;
constexpr float kTreasureDetailsDim = 0.6f;
const engine::Vec2 kDetailsContentRest{0.0f, 0.0f};
const engine::Vec2 kDetailsContentAway{0.0f, -200.0f};
const engine::Vec2 kDetailsBoxRest{0.0f, -20.0f};
const engine::Vec2 kDetailsBoxAway{160.0f, -420.0f};

// The hunt panel's dim, as laid out (black at 0x99).
constexpr float kHuntShadowAlpha = 0x99 / 255.0f;

void SetHuntShadow(const NodeHandle& huntPanel, bool shown) {
    if (huntPanel) SetImageAlpha(*huntPanel, shown ? kHuntShadowAlpha : 0.0f);
}
}  // namespace

void UiManager::ShowTreasureDetailsPanel() {
    Node* panel = treasureDetailsPanel.Get();
    if (!panel) return;
    if (callbacks_.treasureDetails) callbacks_.treasureDetails(*panel);
    SetHuntShadow(treasureHuntPanel, false);
    Node* content = panel->Find("content");
    Node* box = content ? content->Find("body/boxIcon") : nullptr;
    engine::TweenRunner* runner = Tweens();
    if (runner) runner->KillTag(kTreasureDetailsTag);
    panel->SetActive(true);
    if (!runner) {
        SetImageAlpha(*panel, kTreasureDetailsDim);
        if (content) content->SetLocalScale(1.0f);
        return;
    }
    SetImageAlpha(*panel, 0.0f);
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(
        0.0f,
        runner->Fade(*panel, kTreasureDetailsDim, kTreasureDetailsSeconds).SetEase(Ease::Linear));
    if (content) {
        content->SetAnchoredPosition(kDetailsContentAway);
        content->SetLocalScale(0.0f);
        sequence.Insert(0.0f,
                        runner->AnchorMove(*content, kDetailsContentRest, kTreasureDetailsSeconds)
                            .SetEase(Ease::Linear));
        sequence.Insert(
            0.0f, runner->Scale(*content, 1.0f, kTreasureDetailsSeconds).SetEase(Ease::Linear));
    }
    if (box) {
        box->SetAnchoredPosition(kDetailsBoxAway);
        sequence.Insert(0.0f, runner->AnchorMove(*box, kDetailsBoxRest, kTreasureDetailsSeconds)
                                  .SetEase(Ease::Linear));
    }
    sequence.SetTag(kTreasureDetailsTag);
}

void UiManager::HideTreasureDetailsPanel() {
    Node* panel = treasureDetailsPanel.Get();
    if (!panel) return;
    Node* content = panel->Find("content");
    Node* box = content ? content->Find("body/boxIcon") : nullptr;
    engine::TweenRunner* runner = Tweens();
    const NodeHandle huntPanel = treasureHuntPanel;
    if (!runner) {
        panel->SetActive(false);
        SetHuntShadow(huntPanel, true);
        return;
    }
    runner->KillTag(kTreasureDetailsTag);
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f,
                    runner->Fade(*panel, 0.0f, kTreasureDetailsSeconds).SetEase(Ease::Linear));
    if (content) {
        sequence.Insert(0.0f,
                        runner->AnchorMove(*content, kDetailsContentAway, kTreasureDetailsSeconds)
                            .SetEase(Ease::Linear));
        sequence.Insert(
            0.0f, runner->Scale(*content, 0.0f, kTreasureDetailsSeconds).SetEase(Ease::Linear));
    }
    if (box) {
        sequence.Insert(0.0f, runner->AnchorMove(*box, kDetailsBoxAway, kTreasureDetailsSeconds)
                                  .SetEase(Ease::Linear));
    }
    const NodeHandle handle = panel->Handle();
    sequence.SetTag(kTreasureDetailsTag);
    sequence.OnComplete([handle, huntPanel] {
        SetHuntShadow(huntPanel, true);
        if (handle) handle->SetActive(false);
    });
}

void UiManager::ShowFlyBook(int oldStar, int newStar) {
    // A new fish received during a flight starts the flight over: the earlier one stops where
    // it is, so its end cannot put the book away under the new one.
    constexpr int kFlyBookTag = 4417;
    engine::TweenRunner* runner = Tweens();
    Node* book = flyBook.Get();
    Node* starNode = star.Get();
    Node* image = book ? book->Find("book") : nullptr;
    Node* count = book ? book->Find("starText") : nullptr;
    Node* ring = book ? book->Find("mask") : nullptr;
    if (!runner || !book || !starNode || !image || !count || !ring) return;
    runner->KillTag(kFlyBookTag);
    const auto ringToRest = [](Node& node) {
        if (auto* ringImage = node.GetComponent<engine::Image>()) {
            ringImage->color = engine::Color{1.0f, 1.0f, 1.0f, 0.3f};
        }
        node.SetLocalScale(1.3f);
    };
    ringToRest(*ring);
    const Node* layer = book->Parent() ? book->Parent()->Parent() : nullptr;
    const float x = (layer ? layer->Size().x : engine::kCanvasWidth) / 2.0f;
    const float y = book->AnchoredPosition().y;
    if (auto* text = count->GetComponent<engine::Text>()) text->SetText(std::to_string(oldStar));
    book->SetActive(true);
    starNode->SetActive(true);

    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(*starNode, 1.0f, 0.3f).SetEase(Ease::Linear));
    sequence.Insert(0.0f,
                    runner->AnchorMove(*starNode, {-200.0f, 1240.0f}, 0.3f).SetEase(Ease::Linear));
    sequence.Insert(0.3f, runner->AnchorMove(*starNode, {0.0f, y}, 0.7f).SetEase(Ease::Linear));
    sequence.Insert(0.0f, runner->AnchorMoveX(*book, x, 0.25f).SetEase(Ease::Linear));
    sequence.Insert(0.0f, runner->Rotate(*image, 15.0f, 0.02f).SetEase(Ease::Linear));
    sequence.Insert(0.25f, runner->AnchorMoveX(*book, x + 300.0f, 0.15f).SetEase(Ease::Linear));
    sequence.Insert(0.25f, runner->Rotate(*image, -15.0f, 0.15f).SetEase(Ease::Linear));
    sequence.Insert(0.4f, runner->AnchorMoveX(*book, x, 0.15f).SetEase(Ease::Linear));
    sequence.Insert(0.4f, runner->Rotate(*image, 0.0f, 0.3f).SetEase(Ease::Linear));
    sequence.Insert(1.0f, runner->Scale(*image, 2.0f, 0.2f).SetEase(Ease::OutBack));
    sequence.Insert(1.0f, runner->Scale(*count, 1.5f, 0.2f).SetEase(Ease::Linear));
    sequence.Insert(1.0f, runner->Scale(*ring, 10.0f, 0.4f).SetEase(Ease::Linear));
    sequence.Insert(1.0f, runner->Fade(*ring, 0.0f, 0.4f).SetEase(Ease::Linear));
    sequence.Insert(1.2f, runner->Scale(*image, 1.5f, 0.2f).SetEase(Ease::InBack));
    sequence.Insert(1.2f, runner->Scale(*count, 1.0f, 0.2f).SetEase(Ease::Linear));
    sequence.Insert(1.5f, runner->AnchorMoveX(*book, -200.0f, 0.3f).SetEase(Ease::Flash));
    NodeHandle bookHandle = book->Handle();
    NodeHandle starHandle = starNode->Handle();
    NodeHandle ringHandle = ring->Handle();
    NodeHandle countHandle = count->Handle();
    // The two instant changes ride on the sequence, so a flight started over drops them too.
    sequence.InsertCallback(1.0f, [starHandle] {
        if (!starHandle) return;
        if (auto* starImage = starHandle->GetComponent<engine::Image>()) {
            starImage->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
        }
    });
    sequence.InsertCallback(1.1f, [countHandle, newStar] {
        if (!countHandle) return;
        if (auto* text = countHandle->GetComponent<engine::Text>()) {
            text->SetText(std::to_string(newStar));
        }
        PlayUiSound(UiSound::UpgradeMember);
    });
    sequence.SetTag(kFlyBookTag);
    sequence.OnComplete([bookHandle, starHandle, ringHandle, ringToRest] {
        // Back to rest, and out of the way until the next new fish.
        if (starHandle) {
            starHandle->SetAnchoredPosition({0.0f, 960.0f});
            starHandle->SetActive(false);
        }
        if (bookHandle) {
            bookHandle->SetAnchoredPosition({-200.0f, 450.0f});
            bookHandle->SetActive(false);
        }
        if (ringHandle) ringToRest(*ringHandle);
    });
}

void UiManager::PlayGetDiamondAnimation(int num) {
    engine::TweenRunner* runner = Tweens();
    const std::size_t count = diamonds ? diamonds->ChildCount() : 0;
    if (!runner || !diamondTarget || count == 0 || num <= 0) return;  // the credit stands alone
    // The counter catches up when this flight lands, whatever becomes of the icons' tweens
    // (a second flight restarts them): the hold is released on the clock, not by the icons.
    HoldDiamondCounter(num);
    After(kDiamondFlightSeconds, [this, num] {
        ReleaseDiamondCounter(num);
        if (diamondsInFlight_ == 0 && diamonds) diamonds->SetActive(false);
    });
    diamonds->SetActive(true);
    const engine::Vec2 target = diamondTarget->Position();
    for (std::size_t i = 0; i < count; ++i) {
        Node& icon = *diamonds->Child(i);
        if (i >= diamondRestPositions_.size()) diamondRestPositions_.push_back(icon.Position());
        const engine::Vec2 rest = diamondRestPositions_[i];
        icon.SetPosition(rest);
        NodeHandle iconHandle = icon.Handle();
        runner->Move(icon, target, kDiamondFlightSeconds)
            .SetEase(Ease::Flash)
            .SetLink(engine::Owner(life_))
            .OnComplete([iconHandle, rest] {
                if (iconHandle) iconHandle->SetPosition(rest);
            });
    }
}

}  // namespace ui
