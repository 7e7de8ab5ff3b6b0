// A scrolling list: its content node moves inside the view's rect. The normalised
// position runs 0..1 on each axis (vertical: 1 = top, as players expect lists to open).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollView>(*this); }
    void RemapNodes(const NodeRemap& remap) override { content = remap.Map(content); }
    NodeHandle content;
    bool horizontal = false;
    bool vertical = true;

    Vec2 NormalizedPosition() const { return normalized_; }
    // Clamped to 0..1; moves the content node accordingly.
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by a pointer drag of delta canvas units.
    void ScrollBy(Vec2 delta);

private:
    void ApplyToContent();
    Vec2 normalized_{0.0f, 1.0f};
};

}  // namespace engine
