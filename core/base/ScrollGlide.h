// Glides a scroll view's normalised position to a target over a fixed time, easing
// out (quadratic), on the game clock. Lives on the scroll view's node, so it dies
// with the list; a new glide replaces one still running.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace core {

class ScrollGlide final : public engine::Component {
  public:
    // Starts from the view's current position; durationSeconds <= 0 jumps at once.
    void Start(engine::Vec2 target, float durationSeconds);
    bool IsRunning() const { return running_; }

    bool WantsUpdate() const override { return running_; }
    void Update(const engine::FrameTime& frame) override;

  private:
    void Apply(float progress);

    engine::Vec2 from_{};
    engine::Vec2 to_{};
    float durationSeconds_ = 0.0f;
    float elapsedSeconds_ = 0.0f;
    bool running_ = false;
};

}  // namespace core
