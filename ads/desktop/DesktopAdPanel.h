// The desktop network's advertisement: a full-screen view over the whole canvas, drawn on top
// of the scene and catching every touch under it. It shows a house ad for the game (the logo
// of the player's language over a boat), a countdown ring in the top-left corner, a bar that
// fills while the video plays, and a close button in the top-right corner bound to
// "CloseAdvertisement". It carries no words, so it reads the same in every language. It only
// draws and reports the close; DesktopAdNetwork decides what a close means.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

namespace ads {

class DesktopAdPanel {
  public:
    // Name of the panel node under the scene root, and of its close operation.
    static constexpr const char* kNodeName = "advertisementPanel";
    static constexpr const char* kCloseOperation = "CloseAdvertisement";

    // Builds the panel as the last child of the root (drawn over everything). logoSprite is
    // the sprite shown on the ad's card (empty: the English logo). onClose runs when the
    // close button is pressed.
    void Open(engine::Scene& scene, const std::string& logoSprite, std::function<void()> onClose);
    // Removes the panel; harmless when it is not open.
    void Close();
    bool IsOpen() const { return root_.IsAlive(); }

    // Whole seconds left in the countdown ring; 0 or less hides the number.
    void SetCountdown(int secondsLeft);
    // How far the video has played, 0 to 1 (clamped); fills the bar and the ring.
    void SetProgress(float fraction);
    // A reward earned: the ring shows a star instead of the number.
    void SetEarned(bool earned);
    // Whether the close button reacts; its face dims while it does not.
    void SetClosable(bool closable);

  private:
    void RefreshRing();

    engine::NodeHandle root_;
    engine::NodeHandle ring_;
    engine::NodeHandle count_;
    engine::NodeHandle star_;
    engine::NodeHandle fill_;
    engine::NodeHandle closeButton_;
};

}  // namespace ads
