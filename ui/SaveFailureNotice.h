// The notice that progress cannot be saved: shown once when a run of failed
// commits begins (a full disk), in the player's language, over everything, for a
// few seconds of real time (the game clock may be stopped by an ad); gone at once
// when progress is saved again. It watches core::Services().commits and never
// blocks a touch. Its layout is layout/panels/saveFailureNotice.json.
#pragma once

#include <cstdint>

#include "core/Manager.h"
#include "engine/scene/Node.h"

namespace ui {

class SaveFailureNotice : public core::Manager {
  public:
    static constexpr const char* kLayoutFile = "layout/panels/saveFailureNotice.json";
    static constexpr float kShowSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.4f;

    explicit SaveFailureNotice(core::Game& game);

    void Awake() override;
    void Update(const engine::FrameTime& frame) override;

    bool IsShown() const;

  private:
    void Show();
    void Hide();

    engine::NodeHandle notice_;
    std::uint64_t shownRuns_ = 0;
    float secondsLeft_ = 0.0f;
};

}  // namespace ui
