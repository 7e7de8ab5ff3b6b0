// A pressable node. It carries the name of the operation it is bound to, so a
// script can tap "ShowShopPanel" and tests can find every button of a screen.
// Presses reach it through the PointerRouter (PointerRouter.h); layouts name the
// operation and the code that owns it binds the handler (SetHandler).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Button final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    bool interactable = true;
    // Scale factor shown while a finger holds the button down.
    float pressedScale = 0.95f;
    // Held down, the button clicks again and again (see HoldRepeat.h) instead of once
    // on release; it stops when the finger lets go or leaves it, or the button stops
    // being interactable (a price the player can no longer pay greys it).
    bool repeatWhileHeld = false;

    // Binds the button to an operation; a new binding replaces the old handler.
    void Bind(std::string operationName, std::function<void()> handler) {
        operation_ = std::move(operationName);
        onClick_ = std::move(handler);
    }
    // Keeps the operation name (set by the layout) and replaces the handler.
    void SetHandler(std::function<void()> handler) { onClick_ = std::move(handler); }
    const std::string& Operation() const { return operation_; }
    bool HasHandler() const { return static_cast<bool>(onClick_); }

    // Runs the handler if interactable; returns whether it ran.
    bool Click() {
        if (!interactable || !onClick_) return false;
        auto handler = onClick_;  // the handler may rebind this button
        handler();
        return true;
    }

  private:
    std::string operation_;
    std::function<void()> onClick_;
};

}  // namespace engine
