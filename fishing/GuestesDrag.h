// The touch trail: a particle streak and a circular trigger tagged "Gestures" that
// follow the finger over the sea, so every fish and boss the finger crosses is
// touched. It lives on a full-screen touch surface drawn below the UI.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace fishing {

class GuestesDrag final : public engine::Component {
  public:
    engine::NodeHandle point;           // the trail's particle effect
    engine::NodeHandle collisionCheck;  // carries the "Gestures" collider

    // Binds the pointer callbacks of the node's PointerHandler.
    void OnAttach() override;

    // Finger down at a canvas point: both move there, the particles start, the
    // collider switches on.
    void OnPointerDown(engine::Vec2 position);
    void OnPointerMove(engine::Vec2 position);
    // Finger up: the particles stop, the collider switches off.
    void OnPointerUp();
};

}  // namespace fishing
