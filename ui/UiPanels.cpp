// UiManager's panel machinery: the reusable tweens built at wake and the four show and hide
// ways. The panels that use them, by way: UiHomeMenus.cpp (the home menus and the sliding
// dialogs), UiWayAPanels.cpp, UiBagDialogs.cpp (way B), UiStandardDialogs.cpp (way C) and
// UiOneShotPanels.cpp (way D).
#include <algorithm>

#include "core/Game.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "ui/UiManager.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::NodeHandle;
using engine::Sequence;

// Returns null both for an empty handle and for a panel without a "content" child. ScaleTween
// accepts that null, which is why most calls in BuildTweens need no check of their own.
engine::Node* Content(const NodeHandle& panel) {
    return panel ? panel->Find("content") : nullptr;
}

// A paused sequence that stays alive when it completes, holding the given tweens at time 0:
// the form every reusable show/hide animation takes.
Sequence Reusable(engine::TweenRunner& runner, std::initializer_list<engine::Tween> tweens) {
    Sequence sequence = runner.CreateSequence();
    // Inserting at time 0 makes the tweens run side by side, so the sequence lasts as long as its
    // longest one.
    for (const engine::Tween& tween : tweens) sequence.Insert(0.0f, tween);
    // Without SetAutoKill(false) the sequence would be gone after the first showing and could not
    // be played backwards to hide. Pause keeps it from starting as soon as it is built.
    sequence.SetAutoKill(false).Pause();
    return sequence;
}

// Scale of `node` to `scale`; an empty sequence when the layout lacks the node.
Sequence ScaleTween(engine::TweenRunner& runner, Node* node, float scale, float seconds) {
    if (!node) return Sequence();
    // OutBack runs a little past the target and settles back, which gives the pop. Played
    // backwards, the same curve closes the dialog.
    return Reusable(runner, {runner.Scale(*node, scale, seconds).SetEase(Ease::OutBack)});
}

Sequence FadeTween(engine::TweenRunner& runner, Node* node, float alpha, float seconds) {
    if (!node) return Sequence();
    return Reusable(runner, {runner.Fade(*node, alpha, seconds).SetEase(Ease::Linear)});
}

void SetImageAlpha(Node& node, float alpha) {
    // Sets the image's alpha alone and keeps its colour; a node without an Image is left as it is.
    if (auto* image = node.GetComponent<engine::Image>()) image->color.a = alpha;
}

}  // namespace

// --- building -------------------------------------------------------------------------------

void UiManager::BuildTweens() {
    // The tweens are tied to the nodes that the handles point to now, so the handles have to be
    // filled in before this runs. Without a runner nothing is built.
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    engine::TweenRunner& r = *runner;
    // The sheets' pivot is their laid-out bottom-left, so anchored (0, 0) is local (0, 0):
    // on the screen. Moved by the anchored position, a sheet comes in from the side it
    // waits on in either reading direction.
    const auto slide = [&r](const NodeHandle& dialog) {
        if (!dialog) return Sequence();
        return Reusable(r, {r.AnchorMove(*dialog, {0.0f, 0.0f}, 0.25f).SetEase(Ease::Linear)});
    };
    seaAreaMoveTweener = slide(seaAreaDialog);
    shopMoveTweener = slide(shopDialog);
    // The three home menu targets are absolute anchored positions, not offsets. If uiLeft is laid
    // out at x = 0 it travels 300 units, at x = 50 it travels 350, and in both cases it ends at
    // -300. Moving a menu in the layout therefore changes the distance but not the end point.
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
    // These two scale the dialog node itself, while the lines that use Content scale the child, so
    // that the panel's backdrop keeps its size. The tweens give just the end scale: a node that
    // already stands at 1 would show no growth.
    upgradeScaleTweener = ScaleTween(r, upgradeDialog.Get(), 1.0f, 0.35f);
    illustratedBoosScaleTweener = ScaleTween(r, illustratedBookDialog.Get(), 1.0f, 0.35f);
    upgradeGoodScaleTweener = ScaleTween(r, Content(upgradeGoodPanel), 1.0f, 0.35f);
    memberMessageScaleTweener = ScaleTween(r, Content(memberMessagePanel), 1.0f, 0.35f);
    // The fade and the scale are separate sequences, so both have to be played to show or hide the
    // settings. Their equal 0.3 s makes backdrop and content finish together.
    settingFadeTweener = FadeTween(r, settingPanel.Get(), 0.5f, 0.3f);
    settingScaleTweener = ScaleTween(r, Content(settingPanel), 1.0f, 0.3f);
    boxRemindScaleTweener = ScaleTween(r, Content(boxRemindPanel), 1.0f, 0.35f);
    openBoxTweener = FadeTween(r, openBoxPanel.Get(), 0.95f, 0.3f);
    // Both tweens share one sequence and dereference their nodes, so a missing content leaves
    // vipSequence empty, without the backdrop's fade either.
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
    // Ends at 1.2 rather than 1, so the challenge panel's content rests larger than its laid-out
    // size.
    challengeScaleTweener = ScaleTween(r, Content(challengePanel), 1.2f, 0.25f);
    whiteLightFadeTweener = FadeTween(r, whiteLight.Get(), 1.0f, 0.3f);

    if (upgradeGoodPanel) {
        Node* icon = upgradeGoodPanel->Find("content/body/iconBg");
        Node* level = upgradeGoodPanel->Find("content/body/levelText");
        // Each insert starts where the one before it on the same node ends. The icon grows until
        // 0.15 s, turns to 90 degrees by 0.35, turns back by 0.55 and shrinks by 0.70; the level
        // text grows until 0.3 and shrinks by 0.6. The whole lasts 0.70 s. Changing one duration
        // means moving the later start times of that node too.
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
        // The mask is in at 0.3 s, holds until 3.0 and is out at 3.3. The message's closing scale
        // runs until 3.35, so that sets the sequence's length and the moment at which the mask is
        // switched off.
        upgradeGoodFullSequence = r.CreateSequence();
        upgradeGoodFullSequence.Insert(0.0f, r.Fade(*mask, 0.8f, 0.3f).SetEase(Ease::Linear));
        upgradeGoodFullSequence.Insert(3.0f, r.Fade(*mask, 0.0f, 0.3f).SetEase(Ease::Linear));
        if (Node* message = mask->Find("message")) {
            // The message begins at zero scale, the same value it ends on, so the opening tween
            // has something to grow from.
            message->SetLocalScale(0.0f);
            upgradeGoodFullSequence.Insert(0.0f,
                                           r.Scale(*message, 1.0f, 0.35f).SetEase(Ease::OutBack));
            upgradeGoodFullSequence.Insert(3.0f,
                                           r.Scale(*message, 0.0f, 0.35f).SetEase(Ease::InBack));
        }
        // The callback runs seconds later, when the node may be gone. A handle can be tested for
        // that; a raw pointer could not.
        NodeHandle handle = mask->Handle();
        upgradeGoodFullSequence.SetAutoKill(false).Pause().OnComplete([handle] {
            if (handle) handle->SetActive(false);
        });
    }
    BuildUnlockMemberSequences(r);

    // Cleared first so that building again does not append a second set. Entry i is the position
    // of child i of `diamonds`, read while the icons still stand at rest, before a flight moves
    // them.
    diamondRestPositions_.clear();
    if (diamonds) {
        for (const auto& icon : diamonds->Children())
            diamondRestPositions_.push_back(icon->Position());
    }

    // The treasure hunt's hint pulses for the whole scene, shown or not.
    if (Node* hint = treasureHuntPanel ? treasureHuntPanel->Find("content/body/hint") : nullptr) {
        // Yoyo goes from the starting scale to 1.1 and back, one second for the round trip. No
        // member keeps this tween, since it is not stopped or reversed here.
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
    // The lookups above pass a null down the chain, so one test covers all of them. If a single
    // part is missing, neither the show nor the hide sequence is built.
    if (!card || !lock || !group || !icon || !ribbon || !skill) return;
    // The backdrop fades in by 0.3 s while the card travels until 1.2, turning from 0.2 to 0.7 and
    // from 0.7 to 1.2. As it arrives, the lock bursts open until 1.5. The ribbon follows from 1.5
    // to 1.9 and the skill from 1.95 to 2.35, which ends the sequence.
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
    // At 0.02 s this fade and the icon's scale are practically switches: the content takes over
    // while the lock above it is still dissolving.
    unlockMemberSequence.Insert(1.2f, r.Fade(*group, 1.0f, 0.02f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.2f, r.Scale(*icon, 1.0f, 0.02f).SetEase(Ease::Linear));
    unlockMemberSequence.Insert(1.5f, r.Scale(*ribbon, 1.0f, 0.4f).SetEase(Ease::OutBack));
    unlockMemberSequence.Insert(1.95f, r.Scale(*skill, 1.0f, 0.4f).SetEase(Ease::OutBack));
    // The flag goes up after the full 2.35 s; a sequence stopped midway does not raise it. This
    // callback does not lower it again for the next showing.
    unlockMemberSequence.SetAutoKill(false).Pause().OnComplete(
        [this] { isCanHideUnlockMember_ = true; });

    // Shrinks the three widgets and then switches the panel off. The card's place, the lock and
    // the backdrop's fade are not touched here and stay as the show sequence left them.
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
    // Has to come first. If the panel was hidden at 0 s with a delay of 0.35 and is shown again at
    // 0.2, the pending hide would otherwise switch it off at 0.35, in the middle of its new
    // showing.
    CancelPendingHide(panel);
    if (panel) panel->SetActive(true);
    for (Sequence* tween : tweens) tween->PlayForward();
}

void UiManager::HideWayA(const NodeHandle& panel, std::initializer_list<Sequence*> tweens,
                         float seconds) {
    for (Sequence* tween : tweens) tween->PlayBackwards();
    // `seconds` must cover the longest of the given tweens, or the panel vanishes before its
    // animation ends. The panel goes back to its place among its siblings after it is switched
    // off, so the change of order is not seen.
    HideAfter(panel, seconds, [this, panel] {
        if (panel) panel->SetActive(false);
        ReturnToLaidOutPlace(panel);
    });
}

void UiManager::ShowAbove(const NodeHandle& panel, const NodeHandle& opener) {
    Node* shown = panel.Get();
    Node* over = opener.Get();
    // Raising makes sense just for an active panel that lies below its opener under the same
    // parent; later siblings are drawn over earlier ones. A panel that is already above stays
    // where it is, and no record is made. The panel has to be switched on before this call.
    if (!shown || !over || shown == over || shown->Parent() != over->Parent() ||
        !shown->IsActiveSelf() || shown->SiblingIndex() > over->SiblingIndex()) {
        return;
    }
    const int index = shown->SiblingIndex();
    Node* before =
        index > 0 ? shown->Parent()->Child(static_cast<std::size_t>(index - 1)) : nullptr;
    // The neighbour is remembered instead of the index, because raising other panels shifts the
    // indices. An empty handle means that the panel was the first child.
    raisedPanels_.push_back({panel, before ? before->Handle() : NodeHandle()});
    // Moved up past the opener, it lands right after it.
    shown->SetSiblingIndex(over->SiblingIndex());
}

void UiManager::ReturnToLaidOutPlace(const NodeHandle& panel) {
    const auto raised =
        std::find_if(raisedPanels_.begin(), raisedPanels_.end(),
                     [&panel](const RaisedPanel& entry) { return entry.panel == panel; });
    // The usual case: HideWayA calls this for panels that were not raised as well.
    if (raised == raisedPanels_.end()) return;
    // Copied out before the erase, which invalidates the iterator.
    const NodeHandle laidOutAfter = raised->laidOutAfter;
    raisedPanels_.erase(raised);
    Node* node = panel.Get();
    if (!node) return;
    if (Node* before = laidOutAfter.Get(); before && before->Parent() == node->Parent()) {
        // Moved down, it takes the index it is given: the one right after its old neighbour.
        node->SetSiblingIndex(before->SiblingIndex() + 1);
    } else {
        // Reached when the panel was the first child, and also when its old neighbour is gone or
        // has moved to another parent.
        node->SetAsFirstSibling();
    }
}

void UiManager::ShowBagDialog(const NodeHandle& panel, Sequence& tween) {
    // With an empty item nothing is lifted, and the dialog just opens.
    if (panel) InitBoxDialog(*panel, NodeHandle(), tween);
}

void UiManager::HideBagDialog(const NodeHandle& panel, Sequence& tween) {
    if (panel) ClearBoxDialog(*panel, false, tween);
}

void UiManager::InitBoxDialog(Node& panel, NodeHandle item, Sequence& tweener) {
    panel.SetActive(true);
    // There is one record for one lifted item. Clearing it keeps a dialog opened without an item
    // from sending back an item of an earlier one.
    lifted_ = LiftedItem{};
    engine::TweenRunner* runner = Tweens();
    Node* content = panel.Find("content");
    Node* iconSpot = content ? content->Find("body/iconBg") : nullptr;
    if (item && item->Parent() && runner && iconSpot && panel.Parent()) {
        // Parent, index and position are noted before SetParent below changes them; ClearBoxDialog
        // needs all three to fly the item back and put it in its old slot.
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
    // Copied and cleared at once. The delayed step below works on its own copy, so another dialog
    // may lift an item in the meantime.
    const LiftedItem lifted = lifted_;
    lifted_ = LiftedItem{};
    if (lifted.item && runner) {
        if (isDestroy) {
            NodeHandle item = lifted.item;
            runner->Scale(*item, 0.0f, 0.35f).SetEase(Ease::InBack).OnComplete([item] {
                if (item) item->Destroy();
            });
        } else {
            // The item flies back while it is still in the panels' layer. It arrives after 0.25 s
            // and rejoins its list at 0.35, so the change of parent comes when it already lies in
            // place.
            runner->Move(*lifted.item, lifted.worldPosition, 0.25f).SetEase(Ease::Linear);
            runner->Scale(*lifted.item, 1.0f, 0.25f).SetEase(Ease::InBack);
        }
    }
    tweener.PlayBackwards();
    NodeHandle panelHandle = panel.Handle();
    // The delay equals the 0.35 s of the shrinking item and outlasts the 0.25 s flight. The
    // dialog's own tween should not be longer, or it is cut off.
    After(0.35f, [this, panelHandle, lifted, isDestroy] {
        // Handles are tested again because the item or its list may have gone during the delay.
        // The index counts within the new parent, so SetParent comes before it.
        if (!isDestroy && lifted.item && lifted.list) {
            lifted.item->SetParent(*lifted.list, true);
            lifted.item->SetSiblingIndex(lifted.index);
        }
        // A destroyed item's handle may already be empty by now, so isDestroy is asked as well;
        // otherwise the callback would be missed. A dialog closed without an item and without
        // destroying does not call it.
        if ((lifted.item || isDestroy) && callbacks_.bagItemReturned) callbacks_.bagItemReturned();
        if (panelHandle) panelHandle->SetActive(false);
    });
}

void UiManager::InitDialogNormalValue(Node& dialog) {
    // The starting state for InitDialogAnimation: a fully transparent black backdrop and a content
    // of zero size. The colour from the layout is replaced, so the backdrop fades in as black.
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
    // The same sequence is played backwards to hide, so the end of hiding is its rewind, not its
    // completion. The panel is switched off before the callback runs, which lets the callback open
    // something else.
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
    // Needs no panel: the OnRewind set in InitDialogAnimation holds the handle and switches it
    // off.
    sequence.PlayBackwards();
}

void UiManager::ShowStandardDialog(const NodeHandle& panel, Sequence& sequence) {
    if (!panel) return;
    // Built at the first showing and reused afterwards. An inactive sequence is one not built yet
    // or no longer alive, and then the starting values are set again too.
    if (!sequence.IsActive()) InitDialogAnimation(*panel, sequence);
    ShowDialog(*panel, sequence);
}

void UiManager::PlayPanelPopIn(Node& panel) {
    // The starting values are set before the panel is switched on, so it does not appear at full
    // size for a moment.
    SetImageAlpha(panel, 0.0f);
    Node* content = panel.Find("content");
    if (content) content->SetLocalScale(0.0f);
    panel.SetActive(true);
    engine::TweenRunner* runner = Tweens();
    if (!runner) return;
    // A new sequence for each showing, kept by no member. It is not reversed: PlayPanelPopOut
    // builds its own for the way out.
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(panel, 0.6f, 0.25f).SetEase(Ease::Linear));
    if (content) {
        sequence.Insert(0.0f, runner->Scale(*content, 1.0f, 0.3f).SetEase(Ease::OutBack));
    }
}

void UiManager::PlayPanelPopOut(Node& panel) {
    engine::TweenRunner* runner = Tweens();
    // Without tweens there would be no completion to wait for, so the panel is switched off at
    // once.
    if (!runner) {
        panel.SetActive(false);
        return;
    }
    Sequence sequence = runner->CreateSequence();
    // Fade and shrink both take 0.2 s, and the panel is switched off when they are done. They end
    // at alpha 0 and scale 0, the values from which PlayPanelPopIn starts.
    sequence.Insert(0.0f, runner->Fade(panel, 0.0f, 0.2f).SetEase(Ease::Linear));
    if (Node* content = panel.Find("content")) {
        sequence.Insert(0.0f, runner->Scale(*content, 0.0f, 0.2f).SetEase(Ease::InBack));
    }
    NodeHandle handle = panel.Handle();
    sequence.OnComplete([handle] {
        if (handle) handle->SetActive(false);
    });
}

}  // namespace ui
