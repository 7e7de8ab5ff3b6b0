/*
 * Maps node areas to canvas space and finds the node a pointer lands on. LocalArea supplies a
 * node's local area; the corner, bounds and centre queries carry it out through the world matrix,
 * while ContainsWorldPoint brings the point back through the inverse. HitNode combines that test
 * with IsRaycastTarget in a recursive walk, which both HitTest and HitTestSubtree start.
 */
#include "engine/scene/HitTest.h"

#include <cmath>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// An area squashed below this many square canvas units covers nothing: a dialog at
// scale 0, a card turned edge-on in a flip.
constexpr float kMinWorldArea = 0.5f;

// The node's area in its local space, or false when it has none.
bool LocalArea(const Node& node, Rect& out) {
    // A rect wins over a hitArea: the handler's area is looked at only on a node without a rect.
    if (node.HasRect()) {
        out = node.LocalRect();
        return true;
    }
    if (const auto* handler = node.GetComponent<PointerHandler>()) {
        if (handler->hitArea.width > 0.0f && handler->hitArea.height > 0.0f) {
            out = handler->hitArea;
            return true;
        }
    }
    return false;
}

Node* HitNode(const Node& node, Vec2 point) {
    // Returning here drops the whole subtree, so an active child of an inactive node is never
    // reached.
    if (!node.IsActiveSelf() || node.IsDestroyed()) return nullptr;
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) {
        return nullptr;
    }
    if (node.GetComponent<ScrollView>() && !ContainsWorldPoint(node, point)) return nullptr;

    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* hit = HitNode(**it, point)) return hit;
    }
    // The node comes after its children because they draw over it; a button's label that is a
    // raycast target is hit before the button.
    if (IsRaycastTarget(node) && ContainsWorldPoint(node, point)) return const_cast<Node*>(&node);
    return nullptr;
}

}  // namespace

std::array<Vec2, 4> WorldCorners(const Node& node) {
    Rect area;
    if (!LocalArea(node, area)) return {};
    const Affine& world = node.WorldMatrix();
    return {world.Apply({area.x, area.y}), world.Apply({area.x + area.width, area.y}),
            world.Apply({area.x + area.width, area.y + area.height}),
            world.Apply({area.x, area.y + area.height})};
}

Rect WorldRect(const Node& node) {
    // A node with no area gives four zero corners, hence an empty rect at the origin. A 100 by 100
    // square turned 45 degrees gives bounds about 141 wide.
    const std::array<Vec2, 4> corners = WorldCorners(node);
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 WorldCenter(const Node& node) {
    Rect area;
    if (!LocalArea(node, area)) return node.Position();
    return node.LocalToWorld(area.Center());
}

bool ContainsWorldPoint(const Node& node, Vec2 canvasPoint) {
    Rect area;
    if (!LocalArea(node, area)) return false;
    const Affine& world = node.WorldMatrix();
    // Affine::Inverse() falls back to identity for a singular matrix, which would
    // make a zero-scaled dialog catch pointers at its unscaled size.
    const float worldArea =
        std::fabs(world.a * world.d - world.b * world.c) * area.width * area.height;
    // Written as a negated >= so that a NaN area is refused too. A 100 by 100 node at scale 0.01
    // covers 1 unit and passes; at 0.005 it covers 0.25 and does not.
    if (!(worldArea >= kMinWorldArea)) return false;
    return area.Contains(world.Inverse().Apply(canvasPoint));
}

bool IsRaycastTarget(const Node& node) {
    if (const auto* handler = node.GetComponent<PointerHandler>();
        handler && handler->raycastTarget) {
        // A handler without a rect or hitArea also gets here; ContainsWorldPoint then turns the
        // point away.
        return true;
    }
    if (!node.HasRect()) return false;
    if (const auto* image = node.GetComponent<Image>(); image && image->raycastTarget) return true;
    if (const auto* text = node.GetComponent<Text>(); text && text->raycastTarget) return true;
    return false;
}

Node* HitTest(const Scene& scene, Vec2 canvasPoint) {
    return HitNode(scene.Root(), canvasPoint);
}

Node* HitTestSubtree(const Node& root, Vec2 canvasPoint) {
    return HitNode(root, canvasPoint);
}

}  // namespace engine
