// The desktop network's advertisement: a full-screen panel on top of the scene
// with a title, a countdown and a close button bound to "CloseAdvertisement".
// It only draws and reports the close; DesktopAdNetwork decides what a close means.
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

    // Builds the panel as the last child of the root (drawn over everything and
    // catching every touch). onClose runs when the close button is pressed.
    void Open(engine::Scene& scene, const std::string& title, std::function<void()> onClose);
    // Removes the panel; harmless when it is not open.
    void Close();
    bool IsOpen() const { return root_.IsAlive(); }

    // The line under the title ("Reward in 3 s").
    void SetStatus(const std::string& text);
    // Whether the close button reacts; its face dims while it does not.
    void SetClosable(bool closable);

  private:
    engine::NodeHandle root_;
    engine::NodeHandle status_;
    engine::NodeHandle closeButton_;
};

}  // namespace ads
