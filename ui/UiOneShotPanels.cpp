// The one-shot panels (way D): a sequence built anew at every showing from a reset starting
// state. The treasure details, the fish book's flight with a new star and the reward diamonds'
// flight to the top bar.
#include "core/Game.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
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

void SetImageAlpha(Node& node, float alpha) {
    if (auto* image = node.GetComponent<engine::Image>()) image->color.a = alpha;
}

}  // namespace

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
