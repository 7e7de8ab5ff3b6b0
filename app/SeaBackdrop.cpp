/*
 * Builds the animated sea from plain nodes: a stretched backdrop, three waves, fourteen bubbles
 * and a title. BuildSeaBackdrop lays everything out once; after that, a component on each wave and
 * bubble moves its own node every frame. Waves compute their place from the clock, while bubbles
 * add a small step to where they already are. Heights count upwards from the bottom-left corner.
 */
#include "app/SeaBackdrop.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace app {
namespace {

constexpr float kHorizonY = 1400.0f;  // where the sky meets the sea in backdrop.svg

// Sways a wave left and right and lifts it gently, around where it was laid out.
class WaveDrift final : public engine::Component {
  public:
    WaveDrift(engine::Vec2 rest, float swayUnits, float periodSeconds, float phase)
        : rest_(rest), sway_(swayUnits), period_(periodSeconds), phase_(phase) {}
    bool WantsUpdate() const override { return true; }
    void Update(const engine::FrameTime& frame) override {
        // The place is worked out afresh from rest_, so rounding never piles up. The lift runs at
        // twice the sway's rate: with sway 70, period 7 and phase 0, the wave is at its highest
        // (+6) after 0.875 s and furthest right (+70) after 1.75 s.
        const float turn =
            2.0f * engine::kPi * static_cast<float>(frame.realSeconds) / period_ + phase_;
        GetNode().SetAnchoredPosition(
            {rest_.x + sway_ * std::sin(turn), rest_.y + 6.0f * std::sin(turn * 2.0f)});
    }

  private:
    engine::Vec2 rest_;
    float sway_;
    float period_;
    float phase_;
};

// Carries a bubble up to the surface and starts it again at the bottom.
class BubbleRise final : public engine::Component {
  public:
    BubbleRise(float unitsPerSecond, float wobblePhase)
        : speed_(unitsPerSecond), phase_(wobblePhase) {}
    bool WantsUpdate() const override { return true; }
    void Update(const engine::FrameTime& frame) override {
        engine::Node& node = GetNode();
        engine::Vec2 position = node.AnchoredPosition();
        position.y += speed_ * frame.realDeltaSeconds;
        // Wraps 40 units below the horizon, at 1360. The climb from 60 takes about 37 s at speed
        // 35 and about 16 s at speed 80.
        if (position.y > kHorizonY - 40.0f) position.y = 60.0f;
        // This adds a sideways speed, not an offset. A peak of 12 units per second at 1.7 radians
        // per second swings the bubble only about 7 units either way.
        position.x += 12.0f * std::cos(static_cast<float>(frame.realSeconds) * 1.7f + phase_) *
                      frame.realDeltaSeconds;
        node.SetAnchoredPosition(position);
    }

  private:
    float speed_;
    float phase_;
};

// With the anchors on the parent's opposite corners and no size delta, the node keeps the parent's
// size.
engine::Node& Stretched(engine::Node& parent, const char* name) {
    engine::Node& node = parent.CreateChild(name);
    node.EnsureRect();
    node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    node.SetSizeDelta({0.0f, 0.0f});
    node.SetAnchoredPosition({0.0f, 0.0f});  // EnsureRect kept the old position
    return node;
}

// A node placed from the canvas's bottom-left corner.
engine::Node& Placed(engine::Node& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.EnsureRect();
    node.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

}  // namespace

void BuildSeaBackdrop(engine::Scene& scene) {
    engine::Node& sea = Stretched(scene.Root(), "emptySea");
    Stretched(sea, "backdrop").AddComponent<engine::Image>().sprite = "sea/backdrop";

    for (int i = 0; i < 3; ++i) {
        const float depth = static_cast<float>(i);
        // Each further wave sits lower, and is thinner, fainter, wider in its sway and slower. The
        // rest heights are 1380, 1354 and 1328, and the periods 7, 9.3 and 11.6 s, so the three do
        // not move in step.
        const engine::Vec2 rest{540.0f, kHorizonY - 20.0f - depth * 26.0f};
        engine::Node& wave = Placed(sea, "wave", rest, {1500.0f, 80.0f - depth * 12.0f});
        auto& image = wave.AddComponent<engine::Image>();
        image.sprite = "sea/wave";
        image.color = {0.75f, 0.92f, 1.0f, 0.45f - depth * 0.1f};
        image.flipX = i % 2 == 1;
        wave.AddComponent<WaveDrift>(rest, 70.0f + depth * 25.0f, 7.0f + depth * 2.3f,
                                     depth * 1.9f);
    }

    // The fixed seed gives the same bubbles on each run. Adding a draw or moving one shifts all
    // the values drawn after it.
    engine::Random random(2024);
    for (int i = 0; i < 14; ++i) {
        const float size = random.RangeFloat(10.0f, 30.0f);
        engine::Node& bubble = Placed(
            sea, "bubble", {random.RangeFloat(60.0f, 1020.0f), random.RangeFloat(60.0f, 1300.0f)},
            {size, size});
        auto& image = bubble.AddComponent<engine::Image>();
        image.shape = engine::ImageShape::Circle;
        image.color = {0.85f, 0.95f, 1.0f, 0.28f};
        image.raycastTarget = false;
        bubble.AddComponent<BubbleRise>(random.RangeFloat(35.0f, 80.0f),
                                        random.RangeFloat(0.0f, 6.0f));
    }

    // The loading scene finds this node by the path "emptySea/title" to hide it, so both names
    // matter.
    engine::Node& title = Placed(sea, "title", {540.0f, 1720.0f}, {1000.0f, 160.0f});
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("Deep Reel");
    text.fontSize = 120.0f;
    text.bold = true;
    text.color = {1.0f, 1.0f, 1.0f, 0.95f};
    text.outlineWidth = 4.0f;
    text.outlineColor = {0.05f, 0.3f, 0.5f, 1.0f};
}

}  // namespace app
