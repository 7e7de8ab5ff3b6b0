// The timed challenge's screens (see ChallengeScreens.h).
#include "fishing/ChallengeScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/FadeAlpha.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/TimedChallengeManager.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

using engine::Ease;
using engine::Node;
using engine::Sequence;

// Used both for the dialog's closing and for the wait before the progress bar appears, so the two
// stay in step.
constexpr float kHideChallengeSeconds = 0.25f;
constexpr float kResultBackgroundAlpha = 0.8f;
// The panels start fully transparent, and the opening tweens then raise the alpha to
// kResultBackgroundAlpha.
const engine::Color kClearBlack{0.0f, 0.0f, 0.0f, 0.0f};

TimedChallengeManager& Challenge(core::Game& game) {
    return game.Get<TimedChallengeManager>();
}

// Returns null for a missing panel as well as for one without a "content" child, so callers need a
// single check.
Node* Content(const engine::NodeHandle& panel) {
    return panel ? panel->Find("content") : nullptr;
}

void SetBackground(Node& panel, engine::Color color) {
    if (auto* image = panel.GetComponent<engine::Image>()) image->color = color;
}

// A button faded out takes no taps (and lets them through) until it has faded in again: a
// player must not take a reward through a button they cannot see.
void SetTappable(Node* node, bool tappable) {
    if (!node) return;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    // The group is added on first use, so the buttons need no CanvasGroup set up in the scene.
    // Both flags change together: one stops the button reacting, the other lets taps reach what
    // lies behind it.
    if (!group) group = &node->AddComponent<engine::CanvasGroup>();
    group->interactable = tappable;
    group->blocksRaycasts = tappable;
}

void HideFaded(Node* node) {
    // Taps are switched off along with the alpha. InsertFadeIn is the counterpart that switches
    // them on again, so a button hidden here stays dead until a sequence reaches it.
    SetTappable(node, false);
    engine::SetFadeAlpha(node, 0.0f);
}

// Fades `node` in at `at` seconds of the sequence; a button becomes tappable when it starts
// to show.
void InsertFadeIn(engine::TweenRunner& runner, Sequence& sequence, Node* node, float at,
                  float seconds) {
    if (!node) return;
    // The callback runs later in the sequence, so it keeps a handle; if the node has gone by then,
    // SetTappable gets null and does nothing.
    const engine::NodeHandle handle = node->Handle();
    sequence.InsertCallback(at, [handle] { SetTappable(handle.Get(), true); });
    sequence.Insert(at, runner.Fade(*node, 1.0f, seconds).SetEase(Ease::Linear));
}

void Deactivate(const engine::NodeHandle& panel) {
    if (panel) panel->SetActive(false);
}

// Gives every button below `node` whose operation is `operation`, and that nothing bound yet,
// the handler.
void BindUnbound(Node& node, const std::string& operation, const std::function<void()>& handler) {
    // The node itself is checked before its children, so the walk covers the whole subtree. A
    // button that already has a handler keeps it, even when its operation matches.
    if (auto* button = node.GetComponent<engine::Button>()) {
        if (!button->HasHandler() && button->Operation() == operation) button->SetHandler(handler);
    }
    for (const auto& child : node.Children()) BindUnbound(*child, operation, handler);
}

}  // namespace

// --- invitation and progress bar ----------------------------------------------------------------

void ChallengeScreens::ShowChallengeDialog() {
    ui::UiManager& ui = Ui();
    // The flag is raised even when there is no panel. Where there is one, its data is filled in
    // before ShowWayA opens it.
    ui.isShowTimedChallengePanel = true;
    if (ui.challengePanel) Challenge(game_).InitTimedChallengePanelData(*ui.challengePanel);
    ui.ShowWayA(ui.challengePanel, {&ui.challengeScaleTweener});
}

void ChallengeScreens::HideChallengeDialog(bool isAccept) {
    ui::UiManager& ui = Ui();
    // The flag drops at once, before the closing animation is over. Accepting brings the progress
    // bar after 0.25 s; declining only stores the time.
    ui.isShowTimedChallengePanel = false;
    ui.HideWayA(ui.challengePanel, {&ui.challengeScaleTweener}, kHideChallengeSeconds);
    if (!isAccept) {
        // Declined: the next invitation comes a whole interval later, even after a close now.
        core::PlayerPrefsUtils::SetLong(core::Key::timedChallengeLastTime,
                                        core::BaseUtils::GetTimeStamp(true));
        return;
    }
    // The delayed call captures this, so it is tied to life_ and not left free to run after these
    // screens are gone.
    After(
        kHideChallengeSeconds, [this] { ShowChallengeProgress(); }, engine::Owner(life_));
}

void ChallengeScreens::ShowChallengeProgress() {
    // The challenge's progress is initialised before the bar becomes visible, and also when there
    // is no bar to show.
    Challenge(game_).InitNormalChallengeProgress();
    if (Node* bar = Ui().challengeProgress.Get()) bar->SetActive(true);
}

void ChallengeScreens::HideChallengeProgress() {
    if (Node* bar = Ui().challengeProgress.Get()) bar->SetActive(false);
}

// --- victory ------------------------------------------------------------------------------------

void ChallengeScreens::ShowChallengeVictoryPanel() {
    Node* panel = Ui().challengeVictoryPanel.Get();
    if (!panel) return;
    // The order matters: the pieces go to their starting poses and the data is filled in while the
    // panel is still hidden. Activating first could show the end state of the previous victory.
    InitChallengeVictoryNormal();
    Challenge(game_).InitChallengeVictoryPanelData(*panel);
    panel->SetActive(true);
    PlayChallengeVictoryAnimation();
}

void ChallengeScreens::InitChallengeVictoryNormal() {
    Node* panel = Ui().challengeVictoryPanel.Get();
    Node* content = Content(Ui().challengeVictoryPanel);
    // These are the starting values for PlayChallengeVictoryAnimation, which gives only the end
    // values. A piece changed here or there has to be changed in both, or it will jump or stay
    // hidden.
    if (!panel || !content) return;
    SetBackground(*panel, kClearBlack);
    if (Node* title = content->Find("title")) {
        title->SetLocalScale(3.0f);
        engine::SetFadeAlpha(title, 0.0f);
    }
    engine::SetFadeAlpha(content->Find("message"), 0.0f);
    if (Node* light = content->Find("light")) light->SetLocalScale(0.0f);
    HideFaded(content->Find("receive"));
    HideFaded(content->Find("double"));
    engine::SetFadeAlpha(content->Find("doubleMessage"), 0.0f);
    // The ornaments are children of "light", so they stay invisible while its scale is 0. The
    // animation moves only their x, so the y of -100 set here is also where they rest.
    if (Node* left = content->Find("light/leftOrnament")) left->SetAnchoredPosition({-150, -100});
    if (Node* right = content->Find("light/rightOrnament")) {
        right->SetAnchoredPosition({150, -100});
    }
}

void ChallengeScreens::PlayChallengeVictoryAnimation() {
    Node* panel = Ui().challengeVictoryPanel.Get();
    Node* content = Content(Ui().challengeVictoryPanel);
    engine::TweenRunner* runner = Tweens();
    if (!panel || !content || !runner) return;
    // Times are absolute seconds in the sequence: background 0 to 0.2, title to 0.4, message 0.5
    // to 0.8, light 0.8 to 1.2, ornaments 1.4 to 1.7. Moving one step does not shift those after
    // it.
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(*panel, kResultBackgroundAlpha, 0.2f).SetEase(Ease::Linear));
    if (Node* title = content->Find("title")) {
        sequence.Insert(0.2f, runner->Scale(*title, 1.0f, 0.2f).SetEase(Ease::OutBack));
        sequence.Insert(0.2f, runner->Fade(*title, 1.0f, 0.2f).SetEase(Ease::Linear));
    }
    if (Node* message = content->Find("message")) {
        sequence.Insert(0.5f, runner->Fade(*message, 1.0f, 0.3f).SetEase(Ease::Linear));
    }
    if (Node* light = content->Find("light")) {
        sequence.Insert(0.8f, runner->Scale(*light, 1.0f, 0.4f).SetEase(Ease::OutBack));
    }
    if (Node* left = content->Find("light/leftOrnament")) {
        sequence.Insert(1.4f, runner->AnchorMoveX(*left, 135.0f, 0.3f).SetEase(Ease::OutBack));
    }
    if (Node* right = content->Find("light/rightOrnament")) {
        sequence.Insert(1.4f, runner->AnchorMoveX(*right, -135.0f, 0.3f).SetEase(Ease::OutBack));
    }
    // "double" can be tapped from 1.8 s but "receive" only from 4.5 s, so for 2.7 s the doubled
    // reward is the only button on offer.
    InsertFadeIn(*runner, sequence, content->Find("double"), 1.8f, 0.4f);
    if (Node* note = content->Find("doubleMessage")) {
        sequence.Insert(1.8f, runner->Fade(*note, 1.0f, 0.4f).SetEase(Ease::Linear));
    }
    InsertFadeIn(*runner, sequence, content->Find("receive"), 4.5f, 0.4f);
    // The sequence is linked to the panel's owner because its tweens act on nodes of that panel.
    sequence.SetLink(engine::Owner(*panel));
}

void ChallengeScreens::HideChallengeVictoryPanel() {
    // The payment happens once: a second tap while the panel goes finds the reward taken.
    Challenge(game_).ReceiveVictoryReward();
    Deactivate(Ui().challengeVictoryPanel);
}

void ChallengeScreens::HideChallengeVictoryPanelForDoubleReward() {
    // Only closes the panel. Unlike HideChallengeVictoryPanel it does not call
    // ReceiveVictoryReward, so the payment has to come from whoever grants the double reward.
    Deactivate(Ui().challengeVictoryPanel);
}

// --- failure ------------------------------------------------------------------------------------

void ChallengeScreens::ShowChallengeFailurePanel() {
    Node* panel = Ui().challengeFailurePanel.Get();
    TimedChallengeManager& challenge = Challenge(game_);
    if (panel) {
        InitChallengeFailureNormal();
        challenge.InitChallengeFailurePanelData(*panel);
        panel->SetActive(true);
    }
    // The failure is recorded even without a panel, because the challenge's state must not depend
    // on the screen. PlayChallengeFailureAnimation makes its own check and returns if there is
    // nothing to animate.
    challenge.MarkChallengeFailure();
    PlayChallengeFailureAnimation();
}

void ChallengeScreens::InitChallengeFailureNormal() {
    Node* panel = Ui().challengeFailurePanel.Get();
    Node* content = Content(Ui().challengeFailurePanel);
    if (!panel || !content) return;
    SetBackground(*panel, kClearBlack);
    // The title waits 1000 units above its resting height of 185, which is the distance of the
    // first drop in PlayChallengeFailureAnimation.
    if (Node* title = content->Find("title")) title->SetAnchoredPosition({0, 1185});
    engine::SetFadeAlpha(content->Find("message"), 0.0f);
    engine::SetFadeAlpha(content->Find("message2"), 0.0f);
    HideFaded(content->Find("leave"));
    HideFaded(content->Find("continue"));
}

void ChallengeScreens::PlayChallengeFailureAnimation() {
    Node* panel = Ui().challengeFailurePanel.Get();
    Node* content = Content(Ui().challengeFailurePanel);
    engine::TweenRunner* runner = Tweens();
    if (!panel || !content || !runner) return;
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(*panel, kResultBackgroundAlpha, 0.2f).SetEase(Ease::Linear));
    if (Node* title = content->Find("title")) {
        // The title drops in and bounces to rest, each bounce lower.
        struct Bounce {
            float at, y, seconds;
        };
        // Each entry starts when the one before it ends: 0.2 + 0.3 = 0.5, 0.5 + 0.175 = 0.675, and
        // so on up to 1.75. The peaks rise 150, 100 and 50 above the rest at 185. Changing a
        // duration means moving every later start, or two tweens will pull at the title together
        // or leave a pause.
        constexpr Bounce kBounces[] = {
            {0.2f, 185, 0.3f},  {0.5f, 335, 0.175f}, {0.675f, 185, 0.175f}, {0.85f, 285, 0.2f},
            {1.05f, 185, 0.2f}, {1.25f, 235, 0.25f}, {1.5f, 185, 0.25f}};
        for (const Bounce& bounce : kBounces) {
            sequence.Insert(
                bounce.at,
                runner->AnchorMoveY(*title, bounce.y, bounce.seconds).SetEase(Ease::Linear));
        }
    }
    // Both lines fade in together at 2.0 s, after the title has settled at 1.75. Either may be
    // absent from the panel.
    for (const char* name : {"message", "message2"}) {
        if (Node* message = content->Find(name)) {
            sequence.Insert(2.0f, runner->Fade(*message, 1.0f, 0.5f).SetEase(Ease::Linear));
        }
    }
    // Continuing is offered at 2.5 s and leaving at 5.0 s; until its own time each button is
    // invisible and takes no taps.
    InsertFadeIn(*runner, sequence, content->Find("continue"), 2.5f, 0.5f);
    InsertFadeIn(*runner, sequence, content->Find("leave"), 5.0f, 0.5f);
    sequence.SetLink(engine::Owner(*panel));
}

void ChallengeScreens::HideChallengeFailurePanel(bool isContinue) {
    TimedChallengeManager& challenge = Challenge(game_);
    if (isContinue) {
        // Only a lost challenge goes on; a stray grant leaves everything as it is.
        if (!challenge.ContinueChallenge()) return;
        // The panel closes only after ContinueChallenge has agreed. A refusal returns earlier and
        // leaves the failure screen open with its choices.
        Deactivate(Ui().challengeFailurePanel);
        ShowChallengeProgress();
        return;
    }
    challenge.LeaveChallenge();
    Deactivate(Ui().challengeFailurePanel);
}

// --- blind boxes --------------------------------------------------------------------------------

void ChallengeScreens::ShowBlindBoxPanel() {
    Node* panel = Ui().blindBoxPanel.Get();
    if (!panel) return;
    // Resets and fills the panel while it is hidden, so boxes opened last time do not show for a
    // moment before the animation begins.
    SetBlindBoxUiNormal();
    Challenge(game_).InitBlindBoxData(*panel);
    panel->SetActive(true);
    PLayShowBlindBoxAnimation();
}

void ChallengeScreens::SetBlindBoxUiNormal() {
    Node* panel = Ui().blindBoxPanel.Get();
    Node* content = Content(Ui().blindBoxPanel);
    if (!panel || !content) return;
    SetBackground(*panel, kClearBlack);
    if (Node* title = content->Find("title")) {
        title->SetActive(true);
        title->SetLocalScale(3.0f);
        engine::SetFadeAlpha(title, 0.0f);
    }
    // "title" and "title2" swap roles: each opening starts with the first visible and the second
    // hidden, whatever the last one left behind.
    if (Node* title2 = content->Find("title2")) title2->SetActive(false);
    if (Node* boxes = content->Find("boxes")) {
        for (const auto& box : boxes->Children()) {
            if (Node* icon = box->Find("icon")) {
                icon->SetLocalScale(0.0f);
                icon->SetLocalRotation(0.0f);
                if (auto* animator = icon->GetComponent<engine::Animator>()) {
                    // The flag is cleared as well as the state: a box opened earlier would
                    // otherwise still carry isOpen when Idle plays.
                    animator->SetBool("isOpen", false);
                    animator->Play("Idle");
                }
                if (auto* button = icon->GetComponent<engine::Button>())
                    button->interactable = true;
            }
            if (Node* light = box->Find("light")) light->SetActive(false);
            // The number is hidden by its scale alone and its alpha is put back to 1, so scaling
            // it up is enough to show it.
            if (Node* num = box->Find("num")) {
                num->SetLocalScale(0.0f);
                engine::SetFadeAlpha(num, 1.0f);
            }
        }
    }
    if (Node* receive = content->Find("receive")) {
        // "receive" is both inactive and transparent, so showing it again takes two steps. The
        // opening animation does neither.
        receive->SetActive(false);
        engine::SetFadeAlpha(receive, 0.0f);
    }
}

void ChallengeScreens::PLayShowBlindBoxAnimation() {
    Node* panel = Ui().blindBoxPanel.Get();
    Node* content = Content(Ui().blindBoxPanel);
    engine::TweenRunner* runner = Tweens();
    if (!panel || !content || !runner) return;
    Sequence sequence = runner->CreateSequence();
    sequence.Insert(0.0f, runner->Fade(*panel, kResultBackgroundAlpha, 0.2f).SetEase(Ease::Linear));
    if (Node* title = content->Find("title")) {
        sequence.Insert(0.0f, runner->Scale(*title, 1.0f, 0.2f).SetEase(Ease::Linear));
        sequence.Insert(0.0f, runner->Fade(*title, 1.0f, 0.2f).SetEase(Ease::Linear));
    }
    if (Node* boxes = content->Find("boxes")) {
        // All icons start together at 0.2 s and finish at 0.5, however many boxes there are. They
        // turn from the 0 degrees set by SetBlindBoxUiNormal through one full circle, so they end
        // upright.
        for (const auto& box : boxes->Children()) {
            Node* icon = box->Find("icon");
            if (!icon) continue;
            sequence.Insert(0.2f, runner->Scale(*icon, 1.0f, 0.3f).SetEase(Ease::OutBack));
            sequence.Insert(0.2f, runner->Rotate(*icon, 360.0f, 0.3f).SetEase(Ease::Linear));
        }
    }
    sequence.SetLink(engine::Owner(*panel));
}

void ChallengeScreens::HideBlindBoxPanel() {
    Deactivate(Ui().blindBoxPanel);
}

// --- script -------------------------------------------------------------------------------------

void ChallengeScreens::Awake() {
    BindButtons();
    RegisterOperations();
}

ui::UiManager& ChallengeScreens::Ui() const {
    return game_.Get<ui::UiManager>();
}

engine::TweenRunner* ChallengeScreens::Tweens() const {
    const engine::Scene* scene = game_.Context().scene;
    // Null when there is no scene or it has no runner; the Play methods then return and leave the
    // panel in its starting pose.
    return scene ? scene->GetService<engine::TweenRunner>() : nullptr;
}

void ChallengeScreens::BindButtons() {
    // The invitation's decline; a button closes it without the flag.
    if (engine::Scene* scene = game_.Context().scene) {
        // The search runs once, from the scene's root, so it reaches only buttons that exist at
        // Awake.
        BindUnbound(scene->Root(), "HideChallengeDialog", [this] { HideChallengeDialog(false); });
    }
}

void ChallengeScreens::RegisterOperations() {
    engine::script::ScopedOperations& operations = game_.Operations();
    using Handler = void (ChallengeScreens::*)();
    // The table holds the handlers that take no argument; the two that need a bool are added
    // separately below. The names are part of the operation's key, so they must keep their exact
    // spelling, capitals included.
    const std::pair<const char*, Handler> plain[] = {
        {"ShowChallengeDialog", &ChallengeScreens::ShowChallengeDialog},
        {"ShowChallengeProgress", &ChallengeScreens::ShowChallengeProgress},
        {"HideChallengeProgress", &ChallengeScreens::HideChallengeProgress},
        {"ShowChallengeVictoryPanel", &ChallengeScreens::ShowChallengeVictoryPanel},
        {"HideChallengeVictoryPanel", &ChallengeScreens::HideChallengeVictoryPanel},
        {"HideChallengeVictoryPanelForDoubleReward",
         &ChallengeScreens::HideChallengeVictoryPanelForDoubleReward},
        {"InitChallengeVictoryNormal", &ChallengeScreens::InitChallengeVictoryNormal},
        {"PlayChallengeVictoryAnimation", &ChallengeScreens::PlayChallengeVictoryAnimation},
        {"ShowChallengeFailurePanel", &ChallengeScreens::ShowChallengeFailurePanel},
        {"InitChallengeFailureNormal", &ChallengeScreens::InitChallengeFailureNormal},
        {"PlayChallengeFailureAnimation", &ChallengeScreens::PlayChallengeFailureAnimation},
        {"ShowBlindBoxPanel", &ChallengeScreens::ShowBlindBoxPanel},
        {"HideBlindBoxPanel", &ChallengeScreens::HideBlindBoxPanel},
        {"SetBlindBoxUiNormal", &ChallengeScreens::SetBlindBoxUiNormal},
        {"PLayShowBlindBoxAnimation", &ChallengeScreens::PLayShowBlindBoxAnimation},
    };
    for (const auto& [name, method] : plain) {
        // The method pointer is copied into the lambda, because the table is local and is gone
        // once this function returns.
        operations.Add(std::string("UiManager.") + name,
                       [this, method = method] { (this->*method)(); });
    }
    operations.Add("UiManager.HideChallengeDialog",
                   [this](bool isAccept) { HideChallengeDialog(isAccept); });
    operations.Add("UiManager.HideChallengeFailurePanel",
                   [this](bool isContinue) { HideChallengeFailurePanel(isContinue); });
}

}  // namespace fishing
