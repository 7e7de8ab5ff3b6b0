/*
 * Turns the distance between an item's centre and the viewport's centre into a normalised scroll
 * position, then hands it to a glide on the scroll view's node. The target is worked out once,
 * when the glide starts, so later layout changes do not alter it.
 */
#include "core/base/ScrollNavigation.h"

#include <algorithm>

#include "core/base/BaseUtils.h"
#include "core/base/ScrollGlide.h"
#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace core {
namespace {

// The centre of a node's rect in world space: its position corrected from the
// pivot (where it really is, mirrored or not) to the middle of the rect.
engine::Vec2 WorldCentre(const engine::Node& node) {
    const engine::Vec2 size = node.Size();
    // With pivot x 0 and width 100 the centre lies 50 to the right of the position; mirrored, the
    // pivot becomes 1 and the centre lies 50 to the left.
    engine::Vec2 pivot = node.Rect() ? node.Rect()->pivot : engine::Vec2{0.5f, 0.5f};
    if (node.IsMirrored()) pivot.x = 1.0f - pivot.x;
    const engine::Vec2 local =
        node.LocalPosition() + engine::Vec2{0.5f - pivot.x, 0.5f - pivot.y}.Scaled(size);
    const engine::Node* parent = node.Parent();
    return parent ? parent->LocalToWorld(local) : local;
}

float AxisTarget(float current, float viewportCentre, float itemCentre, float contentSize,
                 float viewportSize) {
    const float room = contentSize - viewportSize;
    // Written as a negated test so that NaN sizes also leave the position alone; it keeps the
    // division below from meeting zero.
    if (!(room > 0.0f)) return current;
    // Content 1000 and viewport 400 leave 600 of room: an item centred 150 above the viewport's
    // centre moves 0.5 to 0.75.
    return std::clamp(current - (viewportCentre - itemCentre) / room, 0.0f, 1.0f);
}

}  // namespace

engine::Vec2 NevigateTarget(const engine::Node& item, const engine::ScrollView& scrollRect,
                            const engine::Node& viewport, const engine::Node& content) {
    const engine::Node& frame = scrollRect.GetNode();
    const engine::Vec2 itemCentre = frame.WorldToLocal(WorldCentre(item));
    const engine::Vec2 viewportCentre = frame.WorldToLocal(WorldCentre(viewport));
    const engine::Vec2 current = scrollRect.NormalizedPosition();
    const engine::Vec2 contentSize = content.Size();
    const engine::Vec2 viewportSize = viewport.Size();
    // A mirrored list counts its horizontal position from the right.
    const float across = content.IsMirrored() ? -1.0f : 1.0f;
    return {AxisTarget(current.x, across * viewportCentre.x, across * itemCentre.x, contentSize.x,
                       viewportSize.x),
            AxisTarget(current.y, viewportCentre.y, itemCentre.y, contentSize.y, viewportSize.y)};
}

void BaseUtils::Nevigate(engine::Node& item, engine::ScrollView& scrollRect, engine::Node& viewport,
                         engine::Node& content) {
    const engine::Vec2 target = NevigateTarget(item, scrollRect, viewport, content);
    engine::Node& node = scrollRect.GetNode();
    auto* glide = node.GetComponent<ScrollGlide>();
    // One glide per view is reused, so two never pull the same view towards different targets.
    if (!glide) glide = &node.AddComponent<ScrollGlide>();
    glide->Start(target, kNevigateSeconds);
}

}  // namespace core
