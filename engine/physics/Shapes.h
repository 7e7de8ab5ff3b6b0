// World-space trigger shapes and their overlap tests. Touching counts as
// overlapping, so two circles whose edges meet are in contact.
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A circle or an oriented box in canvas units. Boxes turn with their node; a box
// under a non-uniformly scaled, rotated parent (a skewed parallelogram) is treated
// as the rectangle spanned by its two axes.
struct ShapeInWorld {
    enum class Kind { Circle, Box };
    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0.0f;     // circles
    Vec2 axisX{1.0f, 0.0f};  // boxes: unit axes ...
    Vec2 axisY{0.0f, 1.0f};
    Vec2 halfExtents;  // ... and half sizes along them
    Rect bounds;       // axis-aligned box around the shape

    static ShapeInWorld Circle(Vec2 center, float radius);
    static ShapeInWorld Box(Vec2 center, Vec2 axisX, Vec2 axisY, Vec2 halfExtents);
};

// The box of `size` local units centred on `offset` under the `world` transform
// (what a BoxCollider reports for its node).
ShapeInWorld BoxInWorld(const Affine& world, Vec2 offset, Vec2 size);

// Whether the two shapes overlap or touch.
bool ShapesOverlap(const ShapeInWorld& a, const ShapeInWorld& b);

// Whether the point lies inside or on the edge of the shape.
bool ShapeContains(const ShapeInWorld& shape, Vec2 point);

}  // namespace engine
