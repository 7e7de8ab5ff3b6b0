// The keys pressed during the current frame, for code that polls the keyboard each
// frame (the development keys). A scene service: reach it through
// scene.GetService<engine::KeyInput>(). Main thread only.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyInput {
  public:
    // Records a press; it becomes visible at the next BeginFrame().
    void Press(std::string_view keyName) { pending_.emplace_back(keyName); }

    // Called once at the start of a frame: the presses recorded since the last
    // frame become this frame's, the previous frame's are forgotten.
    void BeginFrame() {
        current_.swap(pending_);
        pending_.clear();
    }

    // Whether the key went down this frame.
    bool WasPressed(std::string_view keyName) const {
        return std::find(current_.begin(), current_.end(), keyName) != current_.end();
    }
    // This frame's presses in the order they came.
    const std::vector<std::string>& PressedThisFrame() const { return current_; }

  private:
    std::vector<std::string> pending_;
    std::vector<std::string> current_;
};

}  // namespace engine
