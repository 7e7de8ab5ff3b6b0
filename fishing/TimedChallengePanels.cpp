// What the timed challenge writes into its panels: the invitation, the progress bar, the victory
// and failure panels and the blind boxes, and the buttons it binds in them. The panels' show and
// hide animations are ChallengeScreens'.
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/ChallengeScreens.h"
#include "fishing/TimedChallengeManager.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

using engine::Node;
using engine::SetText;

// A blind box's closed and opened pictures; its opening runs over these frames.
constexpr const char* kBoxClosedSprite = "box/box_2";
constexpr const char* kBoxOpenSprite = "box/box_2_open";
// At this rate the four frames of "open" last 0.4 s: 0.2 s shut, then 0.2 s with the opened
// picture.
constexpr float kBoxOpenFramesPerSecond = 10.0f;
constexpr float kLabelGrowSeconds = 0.3f;
constexpr float kReceiveFadeSeconds = 0.4f;
constexpr float kOtherLabelAlpha = 0.5f;
// The join button's face: the layout's green, and grey while the stake is missing.
const engine::Color kJoinColor{0.247f, 0.725f, 0.314f, 1.0f};
const engine::Color kJoinDisabledColor{0.541f, 0.588f, 0.639f, 1.0f};

// Binds every button below `node` whose operation is `operation` to `handler`, keeping the name
// the layout gave it.
void BindOperation(Node* node, const std::string& operation, const std::function<void()>& handler) {
    // Null is accepted, so callers can pass a panel handle's Get() directly. The search covers the
    // whole subtree and does not stop at the first match; if no button carries the operation,
    // nothing is bound and nothing is reported.
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) {
        if (button->Operation() == operation) button->SetHandler(handler);
    }
    for (const auto& child : node->Children()) BindOperation(child.get(), operation, handler);
}

// A null node or one without a Text is skipped, so the result of Find can be passed unchecked.
void SetTextColor(Node* node, engine::Color color) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->color = color;
}

// Changes the alpha alone and keeps the label's colour.
void SetTextAlpha(Node* node, float alpha) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->color.a = alpha;
}

std::string Times(int amount) {
    return "x" + std::to_string(amount);
}

// The opening of a blind box as frames: it stays shut for a moment, then pops open.
void AddBoxAnimator(Node& icon) {
    // An icon that already has an Animator keeps it, so calling this twice does not add the states
    // and transitions a second time.
    if (icon.HasComponent<engine::Animator>()) return;
    auto& animator = icon.AddComponent<engine::Animator>();
    animator.AddState({"Idle", {kBoxClosedSprite}, kBoxOpenFramesPerSecond, true});
    animator.AddState({"open",
                       {kBoxClosedSprite, kBoxClosedSprite, kBoxOpenSprite, kBoxOpenSprite},
                       kBoxOpenFramesPerSecond,
                       false});
    animator.DeclareParameter("isOpen", engine::AnimParamKind::Bool);
    // isOpen drives both directions: true plays the opening from Idle, and false brings an opened
    // box back to the closed picture.
    animator.AddTransition({"Idle", "open", {{"isOpen", engine::AnimCompare::IsTrue, 0.0f}}});
    animator.AddTransition({"open", "Idle", {{"isOpen", engine::AnimCompare::IsFalse, 0.0f}}});
}

}  // namespace

// --- nodes and buttons --------------------------------------------------------------------------

void TimedChallengeManager::FindNodes() {
    // Nodes are kept as handles, and a node the layout lacks just leaves its handle empty. Code
    // that uses them calls Get() and tests the result each time.
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    if (Node* bar = ui.challengeProgress.Get()) {
        if (Node* node = bar->Find("timeText")) progressTime = node->Handle();
        if (Node* node = bar->Find("bar/fill")) progressFill = node->Handle();
        if (Node* node = bar->Find("bar/progressText")) progressText = node->Handle();
    }
    if (Node* panel = ui.blindBoxPanel.Get()) {
        // The number in the node's name is the box's position everywhere: in blindBoxes, in
        // blindBoxDiamondNum and in chooseBlindBoxPosition. A missing box is skipped without
        // moving the others up, so the indices still agree.
        for (int i = 0; i < kBlindBoxCount; ++i) {
            Node* box = panel->Find("content/boxes/box" + std::to_string(i));
            if (!box) continue;
            blindBoxes[static_cast<std::size_t>(i)] = box->Handle();
            Node* icon = box->Find("icon");
            if (!icon) continue;
            // Must come before the next statement, which uses the icon's Animator without testing
            // for null.
            AddBoxAnimator(*icon);
            // This links the tap to the reveal: BlindBoxItemOnClickListener only sets isOpen, and
            // BlindBoxOpenCallback follows when the "open" state ends. The state name is tested so
            // that the end of Idle reveals nothing. The Owner made from life_ keeps the callback
            // from touching a manager that no longer exists.
            icon->GetComponent<engine::Animator>()->onStateEnd =
                [this, i, alive = engine::Owner(life_)](const std::string& state) {
                    if (state == "open" && alive.IsAlive()) BlindBoxOpenCallback(i);
                };
        }
    }
}

// Handlers that call this manager test life_ first, since the buttons belong to the panels and may
// outlast it. The four boxes are not bound here; InitBlindBoxData does that for each new draw.
void TimedChallengeManager::BindButtons() {
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    BindOperation(ui.challengePanel.Get(), "AcceptTheChallenge",
                  [this, alive = engine::Owner(life_)] {
                      if (alive.IsAlive()) AcceptTheChallenge();
                  });
    ChallengeScreens& screens = game_.Get<ChallengeScreens>();
    // Capturing `screens` by reference binds to the ChallengeScreens object itself, not to the
    // local name, so the handler stays valid after this function returns. It does require
    // ChallengeScreens to live as long as the button can be pressed.
    BindOperation(ui.challengeVictoryPanel.Get(), "HideChallengeVictoryPanel",
                  [&screens] { screens.HideChallengeVictoryPanel(); });
    BindOperation(ui.challengeVictoryPanel.Get(), "DoubleChallengeReward",
                  [this, alive = engine::Owner(life_)] {
                      if (alive.IsAlive()) DoubleChallengeReward();
                  });
    BindOperation(ui.challengeFailurePanel.Get(), "HideChallengeFailurePanel",
                  [&screens] { screens.HideChallengeFailurePanel(false); });
    BindOperation(ui.challengeFailurePanel.Get(), "LookAdsContinueToChallenge",
                  [this, alive = engine::Owner(life_)] {
                      if (alive.IsAlive()) LookAdsContinueToChallenge();
                  });
    BindOperation(ui.blindBoxPanel.Get(), "ReceiveBlindBoxReward",
                  [this, alive = engine::Owner(life_)] {
                      if (alive.IsAlive()) ReceiveBlindBoxReward();
                  });
}

// --- invitation ---------------------------------------------------------------------------------

void TimedChallengeManager::InitTimedChallengePanelData(Node& panel) {
    core::ChallengeData& data = Data();
    // Drawn and stored before any text is written, so the invitation and the progress bar use the
    // same number. Every call draws again, even if the panel turns out to have no content node.
    data.targetFishNum = PickTarget();

    Node* content = panel.Find("content");
    if (!content) return;
    // Without loaded texts the labels keep what they show, while the amounts and the join button
    // below are still brought up to date.
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        SetText(content->Find("header/title"), texts->challengeTitle);
        SetText(content->Find("body/message"), texts->comeFishing);
        // The sentence is put together from three translated pieces around the target and the time
        // limit, so the spaces and units around the numbers must be in the translations.
        SetText(content->Find("body/message2"),
                texts->challengeMessage1 + std::to_string(data.targetFishNum) +
                    texts->challengeMessage2 + std::to_string(core::Config::timedChallengeTimeSum) +
                    texts->challengeMessage3);
        SetText(content->Find("body/message3"), texts->challengeResult);
        SetText(content->Find("body/victory/label"), texts->victory + texts->colon);
        SetText(content->Find("body/failure/label"), texts->failure + texts->colon);
        SetText(content->Find("body/decline/label"), texts->noThanks);
        SetText(content->Find("body/accept/label"), texts->participateNow);
    }
    // Both amounts come from the model, so SetTimedChallengeData has to run before this panel is
    // filled.
    SetText(content->Find("body/victory/num"), std::to_string(data.victoryDiamonds));
    SetText(content->Find("body/failure/num"), std::to_string(data.failureDiamonds));
    SetJoinButtonState(panel);
}

void TimedChallengeManager::RefreshChallengeJoinButton() {
    const ui::UiManager& ui = game_.Get<ui::UiManager>();
    // A hidden invitation needs no update, because InitTimedChallengePanelData sets the button
    // when it fills the panel. That method is not used for the refresh here, as it would change
    // the target under the player's eyes.
    if (!ui.isShowTimedChallengePanel) return;
    if (Node* panel = ui.challengePanel.Get()) SetJoinButtonState(*panel);
}

void TimedChallengeManager::SetJoinButtonState(Node& panel) {
    const core::ChallengeData& data = Data();
    const core::GameManager& manager = game_.Get<core::GameManager>();
    // Holding exactly the stake is enough: with a stake of 5, 5 diamonds enable the button and 4
    // disable it. AcceptTheChallenge remains a separate step; this method changes only what the
    // button shows and accepts.
    const bool affordable = manager.GetDiamondsNum() >= data.costDiamonds;
    Node* accept = panel.Find("content/body/accept");
    if (auto* button = accept ? accept->GetComponent<engine::Button>() : nullptr) {
        button->interactable = affordable;
    }
    // A button that cannot be pressed looks it, not only by its red price.
    if (Node* face = accept ? accept->Find("face") : nullptr) {
        if (auto* image = face->GetComponent<engine::Image>()) {
            image->color = affordable ? kJoinColor : kJoinDisabledColor;
        }
    }
    Node* cost = accept ? accept->Find("num") : nullptr;
    SetText(cost, std::to_string(data.costDiamonds));
    SetTextColor(cost, affordable ? manager.colorWhite : manager.colorRed);
}

// --- progress bar -------------------------------------------------------------------------------

void TimedChallengeManager::InitNormalChallengeProgress() {
    // The time left is worked out from the stored end time and the present clock, not from a
    // running counter, so the bar is right again after a restart.
    SetText(progressTime.Get(),
            core::BaseUtils::GetTime(Data().endTime, core::BaseUtils::GetTimeStamp(true)));
    SetProgressTexts(GetChallengeFishNum());
}

// With 3 fish of 12 the fill is 0.25 and the text "3/12". Fill and text are written independently,
// so a bar without its fill image still shows the count.
void TimedChallengeManager::SetProgressTexts(int count) {
    const int target = Data().targetFishNum;
    if (Node* fill = progressFill.Get()) {
        if (auto* image = fill->GetComponent<engine::Image>()) {
            // A target of 0, as before any draw, gives an empty bar instead of a division by zero.
            // The casts matter: integer division would keep the bar at 0 until the target was
            // reached.
            const float amount =
                target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f;
            // Only the fill is held to 0..1; the text below shows the count as it is, so 13 of 12
            // reads "13/12" on a full bar.
            image->fillAmount = std::min(1.0f, std::max(0.0f, amount));
        }
    }
    SetText(progressText.Get(), std::to_string(count) + "/" + std::to_string(target));
}

// --- results ------------------------------------------------------------------------------------

void TimedChallengeManager::InitChallengeVictoryPanelData(Node& panel) {
    Node* content = panel.Find("content");
    if (!content) return;
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        SetText(content->Find("title"), texts->challengeSuccess);
        SetText(content->Find("message"), texts->challengeSuccessMessage);
        SetText(content->Find("receive/label"), texts->receive);
        SetText(content->Find("double/label"), texts->doubleReward);
        SetText(content->Find("doubleMessage"), texts->doubleRewardMessage);
    }
    // Outside the texts block, so the amount appears even when no language is loaded. It is the
    // plain reward, "x10" for 10 diamonds, not the doubled one.
    SetText(content->Find("light/num"), Times(Data().victoryDiamonds));
}

void TimedChallengeManager::InitChallengeFailurePanelData(Node& panel) {
    Node* content = panel.Find("content");
    if (!content) return;
    const core::LanguageData* texts = core::CurrentTexts();
    // Everything on this panel is translated text, the amount included, so there is nothing left
    // to write without it.
    if (!texts) return;
    SetText(content->Find("title"), texts->challengeFailure);
    // The amount named is the stake that was paid, costDiamonds, and not failureDiamonds, which
    // the invitation shows as the payout for losing.
    SetText(content->Find("message"), texts->challengeFailureMessage1 +
                                          std::to_string(Data().costDiamonds) +
                                          texts->challengeFailureMessage2);
    SetText(content->Find("message2"), texts->challengeFailureMessage3);
    SetText(content->Find("leave/label"), texts->leave);
    SetText(content->Find("continue/label"), texts->continueTo);
}

// --- blind boxes --------------------------------------------------------------------------------

void TimedChallengeManager::InitBlindBoxData(Node& panel) {
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        SetText(panel.Find("content/title"), texts->blindBoxTitle);
        SetText(panel.Find("content/title2"), texts->blindBoxTitle2);
        SetText(panel.Find("content/receive/label"), texts->receive);
    }
    // Has to come before the loop, which reads blindBoxDiamondNum at all four positions without
    // checking its size.
    RandomBlindBoxDiamondsNum();
    // Opens the new round for a choice. A position left from an earlier round would make
    // BlindBoxItemOnClickListener ignore every tap.
    chooseBlindBoxPosition = -1;
    for (int i = 0; i < kBlindBoxCount; ++i) {
        Node* box = blindBoxes[static_cast<std::size_t>(i)].Get();
        if (!box) continue;
        if (Node* icon = box->Find("icon")) {
            if (auto* button = icon->GetComponent<engine::Button>()) {
                // The click may come long after this call, so the handler keeps a handle and tests
                // it instead of holding a pointer to the box.
                const engine::NodeHandle handle = box->Handle();
                button->Bind("BlindBoxItemOnClickListener(" + std::to_string(i) + ")",
                             [this, handle, i, alive = engine::Owner(life_)] {
                                 if (alive.IsAlive() && handle) {
                                     BlindBoxItemOnClickListener(*handle.Get(), i);
                                 }
                             });
            }
        }
        // The value is already in the label before the box is tapped; opening only makes the label
        // grow to full size.
        SetText(box->Find("num"), Times(blindBoxDiamondNum[static_cast<std::size_t>(i)]));
    }
}

void TimedChallengeManager::BlindBoxItemOnClickListener(Node& item, int position) {
    // The first choice is final. A second tap, on the same box or on another, returns here before
    // anything changes.
    if (chooseBlindBoxPosition >= 0 || position < 0 || position >= kBlindBoxCount) return;
    // Boxes can be chosen only while the model holds a won challenge; once that flag is cleared, a
    // late tap does nothing.
    if (!Data().isComplete) return;
    // Set before the opening starts, because BlindBoxOpenCallback compares its position with this
    // one, and without an Animator it is called directly a few lines below.
    chooseBlindBoxPosition = position;
    if (Node* icon = item.Find("icon")) {
        if (auto* animator = icon->GetComponent<engine::Animator>()) {
            animator->SetBool("isOpen", true);
        } else {
            BlindBoxOpenCallback(position);  // no opening to wait for
        }
    }
    // The chosen box is left out: its label stays at full strength, and further taps on it are
    // stopped by the check at the top.
    for (int i = 0; i < kBlindBoxCount; ++i) {
        if (i == position) continue;
        Node* box = blindBoxes[static_cast<std::size_t>(i)].Get();
        if (!box) continue;
        Node* icon = box->Find("icon");
        if (auto* button = icon ? icon->GetComponent<engine::Button>() : nullptr) {
            button->interactable = false;
        }
        SetTextAlpha(box->Find("num"), kOtherLabelAlpha);
    }
}

// Runs once for each box that finishes opening. If box 2 is chosen, the call for 2 grows its
// label, shows the receive button and starts boxes 0, 1 and 3; their own calls then only grow
// their labels.
void TimedChallengeManager::BlindBoxOpenCallback(int position) {
    if (position < 0 || position >= kBlindBoxCount) return;
    Node* box = blindBoxes[static_cast<std::size_t>(position)].Get();
    if (!box) return;
    auto* tweens = engine::TweenRunner::Of(*box);
    if (Node* label = box->Find("num")) {
        if (tweens) {
            tweens->Scale(*label, 1.0f, kLabelGrowSeconds)
                .SetEase(engine::Ease::OutBack)
                .SetLink(engine::Owner(life_));
        } else {
            // With no tween runner the label gets its final size at once, so the value can still
            // be read.
            label->SetLocalScale(1.0f);
        }
    }
    // Keeps the steps below to the chosen box. Without it, each of the other boxes would light up
    // as well when its opening ended.
    if (position != chooseBlindBoxPosition) return;
    // A box sits at content/boxes/boxN, so its grandparent is the content node; moving the boxes
    // to another depth in the layout breaks this step.
    Node* content = box->Parent() ? box->Parent()->Parent() : nullptr;
    if (content) {
        if (Node* title = content->Find("title")) title->SetActive(false);
        if (Node* title2 = content->Find("title2")) title2->SetActive(true);
    }
    if (Node* light = box->Find("light")) light->SetActive(true);
    if (Node* receive = content ? content->Find("receive") : nullptr) {
        // The button appears only here, after the chosen box has opened, so the player sees the
        // value before taking it.
        receive->SetActive(true);
        if (tweens) {
            tweens->Fade(*receive, 1.0f, kReceiveFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLink(engine::Owner(life_));
        }
    }
    // The other boxes open too, so the player sees what they held.
    for (const engine::NodeHandle& other : blindBoxes) {
        Node* icon = other ? other->Find("icon") : nullptr;
        if (auto* animator = icon ? icon->GetComponent<engine::Animator>() : nullptr) {
            // The loop includes the chosen box, but its flag is already true and its "open" state
            // leaves only on false, so it does not play again.
            animator->SetBool("isOpen", true);
        }
    }
}

}  // namespace fishing
