// A scrolling list: its content node moves inside the view's rect. The normalised
// position runs 0..1 on each axis (vertical: 1 = top, as players expect lists to open).
//
// The viewport is the window the content shows through (this node's own rect unless
// `viewport` names another node); the content's rect is measured in the viewport's
// space. Horizontal 0 shows the content's left edge, 1 its right edge; vertical 0 its
// bottom, 1 its top. Content that fits the viewport on an axis sits at the start
// (left, top). Only the axes that are switched on are moved. A mirrored list
// (Node::IsMirrored on the content) starts at the right: there horizontal 0 shows the
// content's right edge, so a position means the same in either direction. After a drag the list
// glides on and slows down, on the real clock (lists scroll while the game is paused).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ScrollView>(*this);
    }
    void RemapNodes(const NodeRemap& remap) override {
        content = remap.Map(content);
        viewport = remap.Map(viewport);
    }
    NodeHandle content;
    bool horizontal = false;
    bool vertical = true;
    // Empty: this node's own rect is the viewport.
    NodeHandle viewport;
    // Glide after a drag; decelerationRate is the share of the speed kept per second.
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Read from where the content is (so rows added or removed show up), clamped to
    // 0..1; the last value set on an axis where the content fits.
    Vec2 NormalizedPosition() const;
    // Clamped to 0..1; moves the content node accordingly.
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by a pointer drag of delta canvas units, clamped at the ends.
    void ScrollBy(Vec2 delta);
    // How far the content overflows the viewport on each axis, in viewport units (0
    // when it fits). Normalised steps times this are the distance the content moves.
    Vec2 HiddenSize() const;

    // Drag state, driven by the PointerRouter.
    void BeginDrag();
    void EndDrag();
    bool IsDragging() const { return dragging_; }
    // Stops a glide at once.
    void StopMovement() { velocity_ = {}; }
    // Canvas units per second of the drag or glide.
    Vec2 Velocity() const { return velocity_; }

    void Update(const FrameTime& frame) override;
    bool WantsUpdate() const override { return dragging_ || velocity_ != Vec2{}; }

  private:
    void ApplyToContent();
    Node* ViewportNode() const;
    bool RunsFromTheRight() const;
    Vec2 normalized_{0.0f, 1.0f};
    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 dragDistance_{};  // moved since the last Update while dragging, canvas units
};

}  // namespace engine
