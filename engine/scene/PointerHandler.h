// Raw pointer callbacks for a node: the touch trail that follows the finger over the
// sea, world objects that are tapped. A node with a PointerHandler takes presses even
// without an Image (see HitTest.h); a world node without a rect transform gives the
// area it answers to in hitArea.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One pointer event as handlers see it. Positions are canvas units (origin
// bottom-left, y up).
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;
    Vec2 delta;          // since the previous event of this pointer; zero on Down
    Vec2 pressPosition;  // where this pointer went down
    int pointerId = 0;
};

class PointerHandler final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<PointerHandler>(*this);
    }

    // The pointer went down on this node.
    std::function<void(const PointerEvent&)> onDown;
    // Every move of a pointer that went down here, also once it has left the node.
    // A handler with onDrag keeps the drag: a scroll view above it does not scroll.
    std::function<void(const PointerEvent&)> onDrag;
    // The pointer that went down here was released or cancelled (always follows onDown).
    std::function<void(const PointerEvent&)> onUp;
    // Released over this node without having moved past the drag threshold.
    std::function<void(const PointerEvent&)> onTap;

    // Local area used when the node has no rect transform (x, y = min corner around
    // the node's origin). Ignored on nodes with a rect transform.
    Rect hitArea;
    // False: the handler is switched off: it gets nothing and does not make the node
    // a pointer target by itself.
    bool raycastTarget = true;
};

}  // namespace engine
