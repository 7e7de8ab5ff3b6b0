/*
 * Animates the opening of a box and fills the grid of revealed goods. Attach comes first: it
 * stores the node handles that the other methods look through, and builds one reward-icon sequence
 * that is replayed for each good. For each box BoxManager calls PrepareCells, then Show, which
 * builds a new entrance sequence; each tap that reveals a good then plays the icon pop and fills
 * one cell. Hide stops the animations and restores the start values, so that the next Show begins
 * from the same pose.
 */
#include "rewards/BoxOpenPanel.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

using engine::Ease;
using engine::Node;

// Hide returns the model to this scale, and the entrance grows it from here to 1.
constexpr engine::Vec2 kModelRestScale{0.6f, 0.7f};
constexpr float kMaskRestScale = 0.2f;
constexpr float kRewardIconTop = 450.0f;  // anchored y the reward icon flies up to
constexpr float kLightTurnSeconds = 6.0f;
constexpr int kCellColumns = 8;
constexpr float kCellStep = 110.0f;

using engine::SetSprite;

}  // namespace

void BoxOpenPanel::Attach(engine::Scene& scene, std::function<void()> onTap) {
    scene_ = &scene;
    Node* panel = scene.Root().FindDeep("openBoxPanel");
    if (!panel) return;
    panel_ = panel->Handle();
    // A name that is not found gives an empty handle, so later methods test the node before using
    // it.
    const auto handle = [panel](const char* name) {
        Node* node = panel->FindDeep(name);
        return node ? node->Handle() : engine::NodeHandle();
    };
    boxes_ = handle("boxes");
    mask_ = handle("mask");
    rewardIcon_ = handle("rewardIcon");
    rewardContent_ = handle("rewardContent");
    countText_ = handle("countText");
    if (Node* boxes = boxes_.Get()) {
        for (const auto& model : boxes->Children()) {
            Node* body = model->Find("body");
            if (auto* button = body ? body->GetComponent<engine::Button>() : nullptr) {
                button->Bind("OpenBox", onTap);
            }
        }
    }
    // The cell template stays hidden; cells are copies of it.
    if (Node* grid = rewardContent_.Get(); grid && grid->ChildCount() > 0) {
        grid->Child(0)->SetActive(false);
    }
    engine::TweenRunner* tweens = Tweens();
    Node* icon = rewardIcon_.Get();
    if (!tweens || !icon) return;
    // Zero scale keeps the icon unseen until its first pop.
    icon->SetLocalScale(0.0f);
    getBoxGoodSequence_ = tweens->CreateSequence();
    getBoxGoodSequence_.Insert(0.0f, tweens->Scale(*icon, 1.0f, 0.3f).SetEase(Ease::Linear));
    getBoxGoodSequence_.Insert(
        0.0f, tweens->Rotate(*icon, 360.0f, 0.3f).SetRelative().SetEase(Ease::Linear));
    getBoxGoodSequence_.Insert(
        0.0f, tweens->AnchorMoveY(*icon, kRewardIconTop, 0.3f).SetEase(Ease::Linear));
    engine::NodeHandle effect = handle("effect");
    // Without auto-kill the finished sequence survives and can be restarted for the next good; the
    // pause keeps it from playing as soon as it is built. The effect appears only when the 0.3 s
    // pop has ended.
    getBoxGoodSequence_.SetTag(kRewardIconTag).SetAutoKill(false).Pause().OnComplete([effect] {
        if (effect) effect->SetActive(true);
    });
}

engine::TweenRunner* BoxOpenPanel::Tweens() const {
    return scene_ ? scene_->GetService<engine::TweenRunner>() : nullptr;
}

engine::TaskRunner* BoxOpenPanel::Tasks() const {
    return scene_ ? scene_->GetService<engine::TaskRunner>() : nullptr;
}

// The level is the child position under boxes, so the order of the models there matters. A level
// out of range gives null, which callers check.
Node* BoxOpenPanel::Model(int level) const {
    Node* boxes = boxes_.Get();
    if (!boxes || level < 0 || static_cast<std::size_t>(level) >= boxes->ChildCount()) {
        return nullptr;
    }
    return boxes->Child(static_cast<std::size_t>(level));
}

void BoxOpenPanel::Show(int level) {
    Node* panel = panel_.Get();
    if (!panel) return;
    if (Node* boxes = boxes_.Get()) {
        // Hide switches off the panel but not the model, so the model of the previous box may
        // still be active here.
        for (const auto& model : boxes->Children()) model->SetActive(false);
    }
    Node* model = Model(level);
    if (model) model->SetActive(true);
    panel->SetActive(true);
    if (ui::UiManager* ui = ui::UiManager::instance) ui->openBoxTweener.Restart();
    engine::TweenRunner* tweens = Tweens();
    if (!tweens || !model) return;
    // The entrance runs later, when the nodes may be gone, so it keeps handles and looks them up
    // again instead of holding raw pointers.
    engine::NodeHandle modelHandle = model->Handle();
    engine::NodeHandle maskHandle = mask_;
    const auto entrance = [this, tweens, modelHandle, maskHandle] {
        Node* box = modelHandle.Get();
        if (!box) return;
        if (boxAnimSequence_.IsActive()) boxAnimSequence_.Kill();
        boxAnimSequence_ = tweens->CreateSequence();
        // The scale takes the whole 0.8 s, while the hop rises to 100 in the first 0.4 s and falls
        // back to 0 in the second. The ring widens in the same two halves, from 0.2 to 0.5 and
        // then to 1.
        boxAnimSequence_.Insert(0.0f, tweens->Scale(*box, 1.0f, 0.8f).SetEase(Ease::OutBack));
        boxAnimSequence_.Insert(0.0f,
                                tweens->AnchorMoveY(*box, 100.0f, 0.4f).SetEase(Ease::Linear));
        boxAnimSequence_.Insert(0.4f, tweens->AnchorMoveY(*box, 0.0f, 0.4f).SetEase(Ease::Linear));
        if (Node* ring = maskHandle.Get()) {
            boxAnimSequence_.Insert(0.0f, tweens->Scale(*ring, 0.5f, 0.4f).SetEase(Ease::Linear));
            boxAnimSequence_.Insert(0.4f, tweens->Scale(*ring, 1.0f, 0.4f).SetEase(Ease::Linear));
        }
        boxAnimSequence_.SetLink(engine::Owner(modelHandle));
    };
    if (engine::TaskRunner* tasks = Tasks()) {
        // The delayed call uses this, so it is tied to life_, the panel object's own life token.
        tasks->After(0.3f, entrance, engine::Owner(life_));
    } else {
        entrance();
    }
}

void BoxOpenPanel::Hide(int level) {
    // The entrance is killed before the values are reset; a running one would go on to overwrite
    // them.
    if (boxAnimSequence_.IsActive()) boxAnimSequence_.Kill();
    if (Node* panel = panel_.Get()) panel->SetActive(false);
    // The reward icon back to its start values without playing.
    if (getBoxGoodSequence_.IsActive()) getBoxGoodSequence_.Goto(0.0f);
    if (Node* effect = panel_ ? panel_->FindDeep("effect") : nullptr) effect->SetActive(false);
    if (Node* model = Model(level)) {
        // This also ends a squash in progress, which is a tween on the same model.
        if (engine::TweenRunner* tweens = Tweens()) tweens->KillTweensOf(*model);
        model->SetLocalScale(kModelRestScale);
        // Only y is animated, so x keeps its place from the scene.
        model->SetAnchoredPosition({model->AnchoredPosition().x, 0.0f});
    }
    if (Node* ring = mask_.Get()) ring->SetLocalScale(kMaskRestScale);
    SetLight(level, false);
}

// Cells are added but never removed: after a box of 40, a box of 8 uses the first 8 and the rest
// stay hidden.
void BoxOpenPanel::PrepareCells(int cells) {
    Node* grid = rewardContent_.Get();
    if (!grid || grid->ChildCount() == 0) return;
    // Child 0 is the template; cells are children 1 and on.
    while (static_cast<int>(grid->ChildCount()) - 1 < cells) {
        Node& cell = grid->AddChild(engine::Clone(*grid->Child(0)));
        // The count now includes the template and the new cell, so the first cell gets index 0 (2
        // children - 2).
        const int index = static_cast<int>(grid->ChildCount()) - 2;
        cell.SetName("cell" + std::to_string(index));
        // Columns are centred on the grid: column 0 lies at (0 - 3.5) * 110 = -385 and column 7 at
        // 385. Cell 9 is column 1 of row 1, so x is -275 and y is -110, placed at -165 after the
        // half step below.
        const float x = (static_cast<float>(index % kCellColumns) -
                         static_cast<float>(kCellColumns - 1) / 2.0f) *
                        kCellStep;
        const int row = index / kCellColumns;
        const float y = -static_cast<float>(row) * kCellStep;
        // Anchored to the middle of the top edge, so rows run downward from there.
        cell.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        cell.SetAnchoredPosition({x, y - kCellStep / 2.0f});
    }
    for (std::size_t i = 1; i < grid->ChildCount(); ++i) {
        Node* cell = grid->Child(i);
        // A growth tween left from the previous box would otherwise enlarge the cell again after
        // the reset.
        if (engine::TweenRunner* tweens = Tweens()) tweens->KillTweensOf(*cell);
        cell->SetActive(false);
        cell->SetLocalScale(0.0f);
    }
}

void BoxOpenPanel::SetLight(int level, bool on) {
    Node* model = Model(level);
    Node* light = model ? model->Find("light") : nullptr;
    if (!light) return;
    engine::TweenRunner* tweens = Tweens();
    // The turn starts only when the light was off, so a repeated call does not stack a second
    // endless rotation.
    if (on && !light->IsActiveSelf() && tweens) {
        // Each loop adds one full turn, so the light ends where it began and the loop shows no
        // jump.
        tweens->Rotate(*light, -360.0f, kLightTurnSeconds)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(engine::kLoopForever)
            .SetLink(engine::Owner(light->Handle()));
    }
    if (!on && tweens) tweens->KillTweensOf(*light);
    light->SetActive(on);
}

void BoxOpenPanel::Squash(int level) {
    Node* model = Model(level);
    engine::TweenRunner* tweens = Tweens();
    if (!model || !tweens) return;
    // The entrance may still be growing the box: it ends at its full size first.
    if (boxAnimSequence_.IsActive()) boxAnimSequence_.Complete();
    // Completing first leaves the tweens with this tag at their end values instead of halfway; the
    // kill then clears them before a new one takes the tag.
    tweens->CompleteTag(kSquashTag);
    tweens->KillTag(kSquashTag);
    model->SetLocalScale(1.0f);
    // Two yoyo loops take the height from 1 to 0.9 and back, 0.24 s in all.
    tweens->Scale(*model, engine::Vec2{1.0f, 0.9f}, 0.12f)
        .SetEase(Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTag(kSquashTag);
}

void BoxOpenPanel::PlayGetBoxGoodAnimation(const std::string& icon, const std::string& bg) {
    if (core::AudioManager* audio = core::AudioManager::instance) audio->PlayOpenBoxAudio();
    Node* reward = rewardIcon_.Get();
    if (!reward) return;
    SetSprite(reward->Find("icon"), icon);
    SetSprite(reward->Find("bg"), bg);
    // Hidden again for each good, because the end of the previous pop switched it on.
    if (Node* effect = reward->Find("effect")) effect->SetActive(false);
    // A quick second tap cuts the running pop short and starts it again with the new pictures.
    if (getBoxGoodSequence_.IsActive()) getBoxGoodSequence_.Restart();
}

void BoxOpenPanel::RevealCell(int index, const std::string& icon, const std::string& bg) {
    Node* grid = rewardContent_.Get();
    // Child 0 is the template, so cell 7 is child 7 + 1 = 8. With 9 children index 7 passes and
    // index 8 is refused.
    if (!grid || index < 0 || static_cast<std::size_t>(index) + 1 >= grid->ChildCount()) return;
    Node* cell = grid->Child(static_cast<std::size_t>(index) + 1);
    SetSprite(cell, bg);
    SetSprite(cell->Find("icon"), icon);
    cell->SetActive(true);
    cell->SetLocalScale(0.0f);
    if (engine::TweenRunner* tweens = Tweens()) {
        tweens->Scale(*cell, 1.0f, 0.5f)
            .SetEase(Ease::OutBack)
            .SetLink(engine::Owner(cell->Handle()));
    } else {
        // With no tween runner nothing would grow the cell from zero, so it takes its full size at
        // once.
        cell->SetLocalScale(1.0f);
    }
}

void BoxOpenPanel::SetCount(int revealed, int total) {
    engine::SetText(countText_.Get(), std::to_string(revealed) + "/" + std::to_string(total));
}

}  // namespace rewards
