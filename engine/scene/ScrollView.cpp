#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinDeterminant = 1e-10f;
// A glide slower than this (canvas units per second) stops.
constexpr float kStopSpeed = 1.0f;

bool IsSingular(const Affine& m) {
    return std::fabs(m.a * m.d - m.b * m.c) < kMinDeterminant;
}

// The transform from `node`'s space into `ancestor`'s space. Walking local matrices
// keeps it exact when something above the viewport is scaled to zero (a dialog
// hidden by scale), where going through world matrices would divide by zero.
bool RelativeMatrix(const Node& node, const Node& ancestor, Affine& out) {
    Affine m;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (n == &ancestor) {
            out = m;
            return true;
        }
        m = n->LocalMatrix() * m;
    }
    const Affine& view = ancestor.WorldMatrix();
    if (IsSingular(view)) return false;
    out = view.Inverse() * node.WorldMatrix();
    return true;
}

struct Extents {
    Rect view;
    Rect content;  // axis-aligned bounds in the viewport's space
};

bool Measure(const Node& view, const Node& content, Extents& out) {
    Affine toView;
    if (!RelativeMatrix(content, view, toView)) return false;
    const Rect local = content.LocalRect();
    const Vec2 corners[4] = {toView.Apply({local.x, local.y}),
                             toView.Apply({local.x + local.width, local.y}),
                             toView.Apply({local.x, local.y + local.height}),
                             toView.Apply({local.x + local.width, local.y + local.height})};
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    out.view = view.LocalRect();
    out.content = {min.x, min.y, max.x - min.x, max.y - min.y};
    return true;
}

Vec2 Hidden(const Extents& e) {
    return {std::max(0.0f, e.content.width - e.view.width),
            std::max(0.0f, e.content.height - e.view.height)};
}

// Moves `content` by a vector given in the viewport's space.
void MoveContent(const Node& view, Node& content, Vec2 viewDelta) {
    if (viewDelta == Vec2{}) return;
    Vec2 parentDelta = viewDelta;
    if (const Node* parent = content.Parent()) {
        Affine parentToView;
        if (!RelativeMatrix(*parent, view, parentToView) || IsSingular(parentToView)) return;
        parentDelta = parentToView.Inverse().ApplyVector(viewDelta);
    }
    content.SetLocalPosition(content.LocalPosition() + parentDelta);
}

}  // namespace

Node* ScrollView::ViewportNode() const {
    if (Node* view = viewport.Get()) return view;
    return &GetNode();
}

Vec2 ScrollView::HiddenSize() const {
    Node* contentNode = content.Get();
    Extents e;
    if (!contentNode || !Measure(*ViewportNode(), *contentNode, e)) return {};
    return Hidden(e);
}

bool ScrollView::RunsFromTheRight() const {
    const Node* contentNode = content.Get();
    return contentNode && contentNode->IsMirrored();
}

Vec2 ScrollView::NormalizedPosition() const {
    Node* contentNode = content.Get();
    Extents e;
    if (!contentNode || !Measure(*ViewportNode(), *contentNode, e)) return normalized_;
    const Vec2 hidden = Hidden(e);
    Vec2 result = normalized_;
    if (hidden.x > 0.0f) {
        const float fromLeft = std::clamp((e.view.x - e.content.x) / hidden.x, 0.0f, 1.0f);
        result.x = RunsFromTheRight() ? 1.0f - fromLeft : fromLeft;
    }
    if (hidden.y > 0.0f) result.y = std::clamp((e.view.y - e.content.y) / hidden.y, 0.0f, 1.0f);
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // NaN from a caller's 0/0 would otherwise stick to the list for good.
    if (std::isnan(position.x)) position.x = normalized_.x;
    if (std::isnan(position.y)) position.y = normalized_.y;
    normalized_ = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    ApplyToContent();
}

void ScrollView::ApplyToContent() {
    Node* contentNode = content.Get();
    Node* view = ViewportNode();
    Extents e;
    if (!contentNode || !Measure(*view, *contentNode, e)) return;
    const Vec2 hidden = Hidden(e);
    // Content that fits sits at the start: left edge (right when mirrored), top edge.
    float nx = hidden.x > 0.0f ? normalized_.x : 0.0f;
    if (RunsFromTheRight()) nx = 1.0f - nx;
    const float ny = hidden.y > 0.0f ? normalized_.y : 1.0f;
    Vec2 shift;
    if (horizontal) shift.x = (e.view.x - nx * (e.content.width - e.view.width)) - e.content.x;
    if (vertical) shift.y = (e.view.y - ny * (e.content.height - e.view.height)) - e.content.y;
    MoveContent(*view, *contentNode, shift);
}

void ScrollView::ScrollBy(Vec2 delta) {
    Node* contentNode = content.Get();
    Node* view = ViewportNode();
    Extents e;
    if (!contentNode || !Measure(*view, *contentNode, e)) return;
    const Affine& viewWorld = view->WorldMatrix();
    if (IsSingular(viewWorld)) return;
    if (dragging_) dragDistance_ += delta;
    const Vec2 viewDelta = viewWorld.Inverse().ApplyVector(delta);
    const Vec2 hidden = Hidden(e);
    Vec2 target = NormalizedPosition();
    // Content moving up by d shows rows further down: n falls by d / hidden.
    if (horizontal && hidden.x > 0.0f) {
        target.x += (RunsFromTheRight() ? viewDelta.x : -viewDelta.x) / hidden.x;
    }
    if (vertical && hidden.y > 0.0f) target.y -= viewDelta.y / hidden.y;
    SetNormalizedPosition(target);
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = {};
    dragDistance_ = {};
}

void ScrollView::EndDrag() {
    dragging_ = false;
    dragDistance_ = {};
    if (!inertia) velocity_ = {};
}

void ScrollView::Update(const FrameTime& frame) {
    const float dt = frame.realDeltaSeconds;
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Smoothed finger speed, so the glide does not depend on the last frame alone.
        const Vec2 measured = dragDistance_ / dt;
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10.0f));
        dragDistance_ = {};
        return;
    }
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;
    if (velocity_.Length() < kStopSpeed) {
        velocity_ = {};
        return;
    }
    const Vec2 before = NormalizedPosition();
    ScrollBy(velocity_ * dt);
    const Vec2 after = NormalizedPosition();
    // Stop an axis that ran into an end (or could not move at all).
    if (after.x == before.x) velocity_.x = 0.0f;
    if (after.y == before.y) velocity_.y = 0.0f;
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

}  // namespace engine
