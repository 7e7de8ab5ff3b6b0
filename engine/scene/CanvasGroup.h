// Shared alpha for a node and its subtree (panel fades), and a switch that makes
// the whole subtree ignore pointers.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<CanvasGroup>(*this);
    }
    float alpha = 1.0f;          // multiplies the alpha of everything below
    bool interactable = true;    // buttons below stop reacting when false
    bool blocksRaycasts = true;  // false lets pointers pass through the subtree
};

}  // namespace engine
