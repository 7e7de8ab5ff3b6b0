// Where a pointer lands: node rectangles in canvas space and the top-most node that
// takes pointer events at a canvas point.
//
// Draw order is tree order (later siblings and children draw over earlier ones), so
// the hit test walks the tree backwards and stops at the first target it finds.
// What counts:
//   - only nodes active in the hierarchy and not destroyed;
//   - a CanvasGroup with blocksRaycasts false lets pointers through its subtree;
//   - a ScrollView clips its subtree to its own rect (rows scrolled out of view
//     cannot be pressed);
//   - a target is a node with a rect transform that carries an Image with
//     raycastTarget, a Text with raycastTarget, or a PointerHandler; the colour's
//     alpha does not matter (an invisible touch surface still takes touches);
//   - a node without a rect transform is a target only through a PointerHandler
//     with a hitArea. World sprites (fish, bosses, boxes) carry no rect, so the
//     thousands of them never stop a pointer; their children are still walked.
//   - a node scaled to zero (a dialog hidden by scale) covers nothing.
// Main thread only; nothing here changes the tree.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene;

// The four corners of the node's area in canvas units (bottom-left, bottom-right,
// top-right, top-left before rotation). The area is the rect transform's rect, or a
// PointerHandler's hitArea for a node without a rect; all zero when it has neither.
std::array<Vec2, 4> WorldCorners(const Node& node);

// Axis-aligned bounds of WorldCorners in canvas units (rotation and scale included).
Rect WorldRect(const Node& node);

// Centre of the node's area in canvas units: where a scripted tap presses it.
Vec2 WorldCenter(const Node& node);

// Whether the canvas point lies inside the node's (possibly rotated) area. False for
// a node with no area or a zero scale somewhere up its parent chain.
bool ContainsWorldPoint(const Node& node, Vec2 canvasPoint);

// Whether the node itself takes pointers (see the list above), ignoring activity.
bool IsRaycastTarget(const Node& node);

// The top-most target under the canvas point, or nullptr.
Node* HitTest(const Scene& scene, Vec2 canvasPoint);
// The same, searching only `root` and its subtree (root's own ancestors are not
// checked for activity or CanvasGroups).
Node* HitTestSubtree(const Node& root, Vec2 canvasPoint);

// The nearest component of type T on the node or up its parent chain, or nullptr.
// Use it from a hit node to find the Button or handler that owns the press.
template <class T>
T* FindInParents(const Node* node) {
    for (; node; node = node->Parent()) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
