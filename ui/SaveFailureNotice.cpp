/*
 * Turns a rise in the count of failed commit runs into a timed notice. Awake builds the node and
 * keeps its handle; without a scene or layout the handle stays empty and nothing is shown. Update
 * then starts the notice, counts secondsLeft_ down, and fades or hides it.
 */
#include "ui/SaveFailureNotice.h"

#include <algorithm>
#include <string>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/LanguageManager.h"
#include "core/language/LanguageData.h"
#include "core/prefs/StoreCommits.h"
#include "engine/core/Log.h"
#include "engine/scene/FadeAlpha.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace ui {

SaveFailureNotice::SaveFailureNotice(core::Game& game) : core::Manager(game) {}

void SaveFailureNotice::Awake() {
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    const std::string path = core::Services().contentDir + "/" + kLayoutFile;
    engine::LayoutResult result = engine::LoadLayoutFile(path);
    if (!result.Ok()) {
        engine::LogError("save notice layout not loaded: " +
                         (result.error ? result.error->ToString() : path));
        return;
    }
    // Last under the root, so it draws over every panel.
    engine::Node& node = scene->Root().AddChild(std::move(result.root));
    notice_ = node.Handle();
}

bool SaveFailureNotice::IsShown() const {
    const engine::Node* node = notice_.Get();
    return node && node->IsActiveSelf();
}

void SaveFailureNotice::Update(const engine::FrameTime& frame) {
    const core::StoreCommits* commits = core::Services().commits;
    if (!commits) return;
    // Comparing run counts, not CommitsFailing(), keeps one long failure from reopening the notice
    // after it times out. A new run during a showing restarts the full 4 s.
    if (commits->FailureRuns() > shownRuns_) {
        shownRuns_ = commits->FailureRuns();
        Show();
    }
    if (!IsShown()) return;
    secondsLeft_ -= frame.realDeltaSeconds;
    if (!commits->CommitsFailing() || secondsLeft_ <= 0.0f) {
        Hide();
        return;
    }
    // Alpha stays at 1 until the last 0.4 s, then falls linearly: 0.1 s left gives 0.25.
    engine::SetFadeAlpha(notice_.Get(), std::min(1.0f, secondsLeft_ / kFadeSeconds));
}

void SaveFailureNotice::Show() {
    engine::Node* node = notice_.Get();
    if (!node) return;
    const core::LanguageData* texts = core::CurrentTexts();
    engine::SetText(node->Find("text"), texts ? texts->saveFailedMessage : std::string());
    // The previous showing may have ended partly faded, so full alpha is restored first.
    engine::SetFadeAlpha(node, 1.0f);
    node->SetActive(true);
    secondsLeft_ = kShowSeconds;
}

void SaveFailureNotice::Hide() {
    if (engine::Node* node = notice_.Get()) node->SetActive(false);
    secondsLeft_ = 0.0f;
}

}  // namespace ui
