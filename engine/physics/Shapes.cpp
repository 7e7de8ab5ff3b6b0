/*
 * Builds world-space circles and boxes and tests pairs of them for contact. The Circle and Box
 * factories store the surrounding bounds next to the exact geometry, and ShapesOverlap compares
 * those bounds first, so a shape whose fields are changed by hand needs its bounds changed too.
 * Past that check it picks the exact test for the two kinds, and ShapeContains sends points down
 * the same path.
 */
#include "engine/physics/Shapes.h"

#include <cmath>

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Half the length of the box's shadow on a unit axis.
float BoxRadiusOn(const ShapeInWorld& box, Vec2 axis) {
    return box.halfExtents.x * std::fabs(Dot(box.axisX, axis)) +
           box.halfExtents.y * std::fabs(Dot(box.axisY, axis));
}

bool CircleCircle(const ShapeInWorld& a, const ShapeInWorld& b) {
    const float reach = a.radius + b.radius;
    return (b.center - a.center).LengthSquared() <= reach * reach;
}

// Clamping the centre's offset along the box's own axes gives the box point nearest to the circle.
// A centre inside the box clamps to itself, so the distance is zero and the shapes touch whatever
// the radius.
bool CircleBox(const ShapeInWorld& circle, const ShapeInWorld& box) {
    const Vec2 d = circle.center - box.center;
    const float localX = std::clamp(Dot(d, box.axisX), -box.halfExtents.x, box.halfExtents.x);
    const float localY = std::clamp(Dot(d, box.axisY), -box.halfExtents.y, box.halfExtents.y);
    const Vec2 closest = box.center + box.axisX * localX + box.axisY * localY;
    return (circle.center - closest).LengthSquared() <= circle.radius * circle.radius;
}

bool BoxBox(const ShapeInWorld& a, const ShapeInWorld& b) {
    // Separating axes: the two edge normals of each box.
    const Vec2 d = b.center - a.center;
    for (const Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        // One axis with a gap proves the boxes apart. The comparison is strict, so boxes that only
        // meet at an edge still pass.
        if (std::fabs(Dot(d, axis)) > BoxRadiusOn(a, axis) + BoxRadiusOn(b, axis)) return false;
    }
    return true;
}

Vec2 UnitOr(Vec2 v, float length, Vec2 fallback) {
    return length > 0.0f ? v / length : fallback;
}

Rect BoundsAround(Vec2 center, Vec2 half) {
    return {center.x - half.x, center.y - half.y, half.x * 2.0f, half.y * 2.0f};
}

}  // namespace

ShapeInWorld ShapeInWorld::Circle(Vec2 center, float radius) {
    ShapeInWorld shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = std::fabs(radius);
    shape.bounds = BoundsAround(center, {shape.radius, shape.radius});
    return shape;
}

ShapeInWorld ShapeInWorld::Box(Vec2 center, Vec2 axisX, Vec2 axisY, Vec2 halfExtents) {
    ShapeInWorld shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axisX = axisX;
    shape.axisY = axisY;
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    const Vec2 reach{BoxRadiusOn(shape, {1.0f, 0.0f}), BoxRadiusOn(shape, {0.0f, 1.0f})};
    shape.bounds = BoundsAround(center, reach);
    return shape;
}

ShapeInWorld BoxInWorld(const Affine& world, Vec2 offset, Vec2 size) {
    const Vec2 u = world.ApplyVector({size.x * 0.5f, 0.0f});
    const Vec2 v = world.ApplyVector({0.0f, size.y * 0.5f});
    const float lengthU = u.Length();
    const float lengthV = v.Length();
    const Vec2 axisX = UnitOr(u, lengthU, {1.0f, 0.0f});
    // A side of zero length has no direction to normalise, so this axis falls back to axisX turned
    // by 90 degrees.
    const Vec2 axisY = UnitOr(v, lengthV, {-axisX.y, axisX.x});
    return ShapeInWorld::Box(world.Apply(offset), axisX, axisY, {lengthU, lengthV});
}

bool ShapesOverlap(const ShapeInWorld& a, const ShapeInWorld& b) {
    using Kind = ShapeInWorld::Kind;
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (a.kind == Kind::Circle) {
        return b.kind == Kind::Circle ? CircleCircle(a, b) : CircleBox(a, b);
    }
    // CircleBox takes the circle first, hence the swap.
    return b.kind == Kind::Circle ? CircleBox(b, a) : BoxBox(a, b);
}

bool ShapeContains(const ShapeInWorld& shape, Vec2 point) {
    return ShapesOverlap(shape, ShapeInWorld::Circle(point, 0.0f));
}

}  // namespace engine
