// The phone's back button (Escape on the desktop). It closes the top-most open
// panel through that panel's own close button, exactly as a tap on it would; a
// panel without one (an advertisement, the opening story) ignores it. On the main
// screen with nothing open it asks whether to leave the game, and leaving closes
// the game as a real close does.
#pragma once

#include "core/Manager.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace ui {

class BackButton final : public core::Manager {
  public:
    explicit BackButton(core::Game& game);

    void Awake() override;
    void Update(const engine::FrameTime& frame) override;

    // What one press of the back button does.
    void Press();
    bool IsLeaveDialogShown() const;
    void ShowLeaveDialog();
    void HideLeaveDialog();
    void LeaveGame();

  private:
    // The close button a finger would reach on the panel drawn on top, or nullptr.
    engine::Button* TopMostCloseButton() const;

    engine::NodeHandle leavePanel_;
};

}  // namespace ui
