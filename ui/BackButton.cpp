/*
 * Turns a back key press into one of three results: a click on the reachable close button drawn
 * last, the question whether to leave, or nothing. Update watches the keys and hands over to
 * Press, which searches the scene tree afresh, so no list of open panels is kept. Awake has to run
 * first, since it finds the dialog's node and binds its buttons; until then showing and hiding the
 * dialog do nothing.
 */
#include "ui/BackButton.h"

#include <string_view>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/LanguageManager.h"
#include "core/language/LanguageData.h"
#include "engine/platform/KeyInput.h"
#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Visibility.h"
#include "engine/tween/TweenRunner.h"
#include "ui/UiManager.h"

namespace ui {
namespace {

constexpr float kOpenSeconds = 0.25f;

// A panel's own close button: what its X (or its close caption) is bound to.
bool ClosesAPanel(std::string_view operation) {
    // Compares the start of the operation's name, case included: "HideBag" counts, "ShowBag" and
    // "hideBag" do not.
    return operation.starts_with("Hide") || operation.starts_with("Close");
}

bool HasArea(const engine::Node& node) {
    const engine::Rect area = engine::WorldRect(node);
    return area.width > 0.0f && area.height > 0.0f;
}

// Depth first, in drawing order: the last match is the one drawn on top.
void FindLastCloseButton(engine::Scene& scene, engine::Node& node, engine::Button*& found) {
    // An inactive node ends the search for its whole subtree, so buttons on closed panels are not
    // considered.
    if (!node.IsActiveSelf()) return;
    if (auto* button = node.GetComponent<engine::Button>()) {
        if (ClosesAPanel(button->Operation()) && button->HasHandler() &&
            engine::IsInteractable(*button) && HasArea(node)) {
            // Only a button a finger reaches: one under a dim or another panel is not.
            // A sheet slid off the screen is closed already, as far as a finger knows.
            const engine::Vec2 centre = engine::WorldCenter(node);
            // Only the button's centre counts, edges included: one centred at x = -40 is passed
            // over even if part of it still shows.
            const bool onScreen = centre.x >= 0.0f && centre.x <= engine::kCanvasWidth &&
                                  centre.y >= 0.0f && centre.y <= engine::kCanvasHeight;
            // The hit may land on a child such as a label, so the nearest button from the hit node
            // upwards is compared, not the node itself.
            if (onScreen &&
                engine::FindInParents<engine::Button>(engine::HitTest(scene, centre)) == button) {
                found = button;
            }
        }
    }
    for (const auto& child : node.Children()) FindLastCloseButton(scene, *child, found);
}

}  // namespace

BackButton::BackButton(core::Game& game) : core::Manager(game) {}

// Without a scene or the panel it returns early, and then neither the handlers nor the two
// operations below are set up.
void BackButton::Awake() {
    engine::Scene* scene = game_.Context().scene;
    engine::Node* panel = scene ? scene->Root().FindDeep("leaveGamePanel") : nullptr;
    if (!panel) return;
    leavePanel_ = panel->Handle();
    if (engine::Node* close = panel->FindDeep("close")) {
        if (auto* button = close->GetComponent<engine::Button>()) {
            // The click sound is played here because HideLeaveDialog is silent: LeaveGame calls it
            // too, after a sound of its own.
            button->SetHandler([this] {
                if (core::AudioManager::instance) core::AudioManager::instance->PlayClickAudio();
                HideLeaveDialog();
            });
        }
    }
    if (engine::Node* leave = panel->FindDeep("leave")) {
        if (auto* button = leave->GetComponent<engine::Button>()) {
            button->SetHandler([this] { LeaveGame(); });
        }
    }
    game_.Operations().Add("BackButton.Press", [this] { Press(); });
    game_.Operations().Add("BackButton.IsLeaveDialogShown",
                           [this] { return IsLeaveDialogShown(); });
}

void BackButton::Update(const engine::FrameTime&) {
    engine::Scene* scene = game_.Context().scene;
    const auto* keys = scene ? scene->GetService<engine::KeyInput>() : nullptr;
    if (!keys || keys->PressedThisFrame().empty()) return;
    // Both key names lead to one call, so a frame that reports the two together still counts as a
    // single press.
    if (keys->WasPressed("Escape") || keys->WasPressed("AC_Back")) Press();
}

void BackButton::Press() {
    // An open panel comes first, and the return keeps one press to one step: with two panels open,
    // the second needs another press.
    if (engine::Button* close = TopMostCloseButton()) {
        close->Click();
        return;
    }
    // Something without a close button is up (the story, an advertisement, a menu on its
    // way): the back button waits.
    if (!IsLeaveDialogShown() && game_.Get<UiManager>().IsScreenFree()) ShowLeaveDialog();
}

engine::Button* BackButton::TopMostCloseButton() const {
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return nullptr;
    engine::Button* found = nullptr;
    FindLastCloseButton(*scene, scene->Root(), found);
    return found;
}

bool BackButton::IsLeaveDialogShown() const {
    const engine::Node* panel = leavePanel_.Get();
    return panel && panel->IsActiveSelf();
}

void BackButton::ShowLeaveDialog() {
    engine::Node* panel = leavePanel_.Get();
    if (!panel) return;
    // Texts are set on every opening, so they follow the language in use at that moment; with no
    // table the old ones stay.
    if (const core::LanguageData* texts = core::CurrentTexts()) {
        engine::SetText(panel->FindDeep("title"), texts->leaveGameTitle);
        engine::SetText(panel->FindDeep("message"), texts->leaveGameMessage);
        if (engine::Node* leave = panel->FindDeep("leave")) {
            engine::SetText(leave->FindDeep("label"), texts->leaveGameConfirm);
        }
    }
    if (core::AudioManager::instance) core::AudioManager::instance->PlayClickAudio();
    panel->SetActive(true);
    panel->SetAsLastSibling();
    engine::Node* content = panel->Find("content");
    if (!content) return;
    if (auto* tweens = engine::TweenRunner::Of(*content)) {
        content->SetLocalScale(0.0f);
        tweens->Scale(*content, 1.0f, kOpenSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLink(engine::Owner(content->Handle()));
    } else {
        // HideLeaveDialog leaves the scale at 0, so without a tween runner it must be put back or
        // the dialog would open invisible.
        content->SetLocalScale(1.0f);
    }
}

void BackButton::HideLeaveDialog() {
    engine::Node* panel = leavePanel_.Get();
    if (!panel) return;
    if (engine::Node* content = panel->Find("content")) content->SetLocalScale(0.0f);
    panel->SetActive(false);
}

void BackButton::LeaveGame() {
    if (core::AudioManager::instance) core::AudioManager::instance->PlayClickAudio();
    HideLeaveDialog();
    // The app closes as a real close does: every store flushed.
    if (game_.Context().requestQuit) game_.Context().requestQuit();
}

}  // namespace ui
