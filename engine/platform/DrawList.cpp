#include "engine/platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

constexpr int kCornerSegments = 6;
constexpr int kCircleSegments = 48;
// The widest step between two rays of a pie: a full turn takes 60 steps.
constexpr float kRadialStepDegrees = 6.0f;
constexpr float kPlaceholderSide = 100.0f;  // canvas units

// Unit-circle points, computed once: outlines are rebuilt every frame.
struct UnitCircle {
    Vec2 circle[kCircleSegments];
    Vec2 quarter[kCornerSegments + 1];  // from -90 to 0 degrees
    UnitCircle() {
        for (int i = 0; i < kCircleSegments; ++i) {
            const float angle = 2.0f * kPi * static_cast<float>(i) / kCircleSegments;
            circle[i] = {std::cos(angle), std::sin(angle)};
        }
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float angle = -0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / kCornerSegments;
            quarter[i] = {std::cos(angle), std::sin(angle)};
        }
    }
};

const UnitCircle& Unit() {
    static const UnitCircle unit;
    return unit;
}

// The convex outline of a shape over rect, counter-clockwise.
void BuildOutline(ImageShape shape, const Rect& rect, float cornerRadius, std::vector<Vec2>& out) {
    out.clear();
    const UnitCircle& unit = Unit();
    // Limiting the radius to half of each side keeps neighbouring corner arcs from crossing: a 100
    // by 40 rect with a corner radius of 30 is drawn with 20.
    const float radius = std::min({cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
    if (shape == ImageShape::Circle) {
        const Vec2 center = rect.Center();
        for (const Vec2& p : unit.circle) {
            out.push_back(
                {center.x + p.x * rect.width * 0.5f, center.y + p.y * rect.height * 0.5f});
        }
        return;
    }
    if (shape == ImageShape::RoundedRect && radius > 0.0f) {
        // The centres start at the bottom right and go counter-clockwise, matching the quarter
        // arc, which runs from straight down to straight right. Each further corner is one more 90
        // degree turn, so this order and the turn count below must stay in step.
        const Vec2 centers[4] = {{rect.x + rect.width - radius, rect.y + radius},
                                 {rect.x + rect.width - radius, rect.y + rect.height - radius},
                                 {rect.x + radius, rect.y + rect.height - radius},
                                 {rect.x + radius, rect.y + radius}};
        for (int corner = 0; corner < 4; ++corner) {
            for (const Vec2& q : unit.quarter) {
                // Rotate the first quarter by corner * 90 degrees.
                Vec2 p = q;
                for (int turn = 0; turn < corner; ++turn) p = {-p.y, p.x};
                out.push_back({centers[corner].x + p.x * radius, centers[corner].y + p.y * radius});
            }
        }
        return;
    }
    // Plain rects end up here, and so do rounded ones whose radius came out as zero or less.
    out.push_back({rect.x, rect.y});
    out.push_back({rect.x + rect.width, rect.y});
    out.push_back({rect.x + rect.width, rect.y + rect.height});
    out.push_back({rect.x, rect.y + rect.height});
}

// Keeps the part of a convex polygon where coordinate `axis` (0 = x, 1 = y) is at
// most limit (or, with keepAbove, at least limit).
void ClipAt(const std::vector<Vec2>& in, int axis, float limit, bool keepAbove,
            std::vector<Vec2>& out) {
    out.clear();
    const auto coord = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
    const auto inside = [&](Vec2 p) { return keepAbove ? coord(p) >= limit : coord(p) <= limit; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vec2 a = in[i];
        const Vec2 b = in[(i + 1) % in.size()];
        const bool aIn = inside(a);
        const bool bIn = inside(b);
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            const float t = (limit - coord(a)) / (coord(b) - coord(a));
            out.push_back(Vec2::Lerp(a, b, t));
        }
    }
}

// Where a ray from inside a convex polygon leaves it.
Vec2 RayExit(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 direction) {
    // Solves origin + t * direction = p + s * edge for each edge and keeps the smallest t that is
    // not negative. In a square from (0,0) to (10,10), a ray going up from (5,5) meets the top
    // edge at t = 5, s = 0.5. If no edge is hit, the origin itself is returned.
    float best = 0.0f;
    bool found = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - p;
        const float denom = direction.x * edge.y - direction.y * edge.x;
        // The edge runs parallel to the ray, so there is no single crossing to divide out.
        if (std::fabs(denom) < 1e-9f) continue;
        const Vec2 toP = p - origin;
        const float t = (toP.x * edge.y - toP.y * edge.x) / denom;
        const float s = (toP.x * direction.y - toP.y * direction.x) / denom;
        // The slack on s lets a ray through a corner hit despite rounding; otherwise it could slip
        // between the two edges that meet there.
        if (t >= 0.0f && s >= -1e-4f && s <= 1.0f + 1e-4f && (!found || t < best)) {
            best = t;
            found = true;
        }
    }
    return origin + direction * best;
}

// A clockwise pie from twelve o'clock covering fill of the turn, as a fan whose
// first point is the centre.
void BuildRadial(const std::vector<Vec2>& outline, Vec2 center, float fill,
                 std::vector<Vec2>& out) {
    out.clear();
    const float sweep = 360.0f * fill;
    // A fill of 0.25 sweeps 90 degrees, which takes 15 steps and gives 17 points with the centre.
    // The minimum of one step keeps the division below defined for a tiny sweep.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kRadialStepDegrees)));
    out.push_back(center);
    for (int i = 0; i <= steps; ++i) {
        const float degrees = sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float radians = degrees * kDegToRad;
        // Sine for x and cosine for y make zero degrees point up and growing angles turn
        // clockwise.
        out.push_back(RayExit(outline, center, {std::sin(radians), std::cos(radians)}));
    }
}

}  // namespace

// Starts from empty lists, so each call replaces the previous result. The metrics pointer is held
// only during the walk and may be null: sprites without a rect then take the placeholder size, and
// preserveAspect has no effect.
void DrawList::Build(const Scene& scene, SpriteMetrics* metrics) {
    vertices_.clear();
    commands_.clear();
    pending_.clear();
    metrics_ = metrics;
    clip_ = kCanvasClip;
    Visit(scene.Root(), 1.0f);
    metrics_ = nullptr;
}

namespace {

// The world-space bounding box of a local rect.
Rect WorldBounds(const Affine& world, const Rect& local) {
    const Vec2 corners[4] = {
        world.Apply(local.Min()), world.Apply({local.x + local.width, local.y}),
        world.Apply(local.Max()), world.Apply({local.x, local.y + local.height})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The common part of two rects; zero-sized where they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Clamping at zero gives rects that do not meet an empty size, which Visit tests for to skip a
    // subtree.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Whether the rects share some area: art that only touches the clip's edge
// (a list row sitting right below its list) covers no pixel inside it.
bool SharesArea(const Rect& a, const Rect& b) {
    // The comparisons are strict: a row spanning y 0 to 100 shares nothing with a list that starts
    // at 100.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

// Handles one node and its subtree. An inactive or destroyed node hides everything below it.
// Components are added before children, so a child's commands come after its parent's. The clip
// and the pending list are put back at the end, so siblings are not affected by what this subtree
// set.
void DrawList::Visit(const Node& node, float alpha) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) return;
    const Rect outerClip = clip_;
    // A scroll view above may have named this node as its content. The clip is intersected, not
    // replaced, so a list nested in another list stays within both windows.
    for (const PendingClip& pending : pending_) {
        if (pending.content == &node) clip_ = Intersect(clip_, pending.clip);
    }
    const std::size_t pendingBefore = pending_.size();
    if (clip_.width > 0.0f && clip_.height > 0.0f) {
        // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25.
        if (const auto* group = node.GetComponent<CanvasGroup>()) alpha *= group->alpha;
        if (alpha > 0.0f) {  // otherwise nothing below can show
            // Has to run before the children are visited, since the content node looks for its
            // clip in pending_ when the walk gets to it.
            if (const auto* view = node.GetComponent<ScrollView>()) AddScrollClip(node, *view);
            for (const auto& component : node.Components()) {
                const Component* raw = component.get();
                if (const auto* image = dynamic_cast<const Image*>(raw)) {
                    AddImage(node, *image, alpha);
                } else if (const auto* text = dynamic_cast<const Text*>(raw)) {
                    AddText(node, *text, alpha);
                } else if (raw->IsExactly<ParticleEmitter>()) {
                    AddParticles(static_cast<const ParticleEmitter&>(*raw), alpha);
                }
            }
            for (const auto& child : node.Children()) Visit(*child, alpha);
        }
    }
    // Drops the clip this node queued. Content that does not sit below the scroll view's node is
    // therefore not clipped by it.
    pending_.resize(pendingBefore);
    clip_ = outerClip;
}

// Queues the clip instead of applying it at once, so the view's own images and children beside the
// content, such as a scroll bar, keep the outer clip. Without a viewport node the view's own node
// is the window. Clips are axis-aligned, so a turned viewport clips to its bounding box.
void DrawList::AddScrollClip(const Node& node, const ScrollView& view) {
    const Node* content = view.content.Get();
    if (!content) return;
    const Node* viewport = view.viewport.Get();
    if (!viewport) viewport = &node;
    if (!viewport->HasRect()) return;  // no window to show the content through
    pending_.push_back({content, WorldBounds(viewport->WorldMatrix(), viewport->LocalRect())});
}

void DrawList::AddImage(const Node& node, const Image& image, float alpha) {
    Rect rect = node.LocalRect();
    const bool textured = !image.sprite.empty();
    if (!node.HasRect()) {
        // World sprites (fish, boats) carry no rect: they show at the sprite's own
        // size in canvas units, centred on the node.
        // A sprite whose size is unknown (missing) gets a placeholder's.
        if (!textured) return;
        Vec2 native{kPlaceholderSide, kPlaceholderSide};
        if (metrics_ && !metrics_->NativeSize(image.sprite, native))
            native = {kPlaceholderSide, kPlaceholderSide};
        rect = {-native.x * 0.5f, -native.y * 0.5f, native.x, native.y};
    }
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    if (textured && image.preserveAspect && metrics_) {
        Vec2 native;
        if (metrics_->NativeSize(image.sprite, native) && native.x > 0.0f && native.y > 0.0f) {
            const float fit = std::min(rect.width / native.x, rect.height / native.y);
            const Vec2 size = native * fit;
            rect = {rect.x + (rect.width - size.x) * 0.5f, rect.y + (rect.height - size.y) * 0.5f,
                    size.x, size.y};
        }
    }
    const Affine& world = node.WorldMatrix();
    if (!SharesArea(WorldBounds(world, rect), clip_)) return;

    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod != FillMethod::None && fill <= 0.0f) return;
    BuildOutline(image.shape, rect, image.cornerRadius, outline_);
    const std::vector<Vec2>* polygon = &outline_;
    switch (image.fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            // A mirrored bar fills from its right end, as the layout around it reads.
            if (node.IsMirrored()) {
                ClipAt(outline_, 0, rect.x + rect.width * (1.0f - fill), true, clipped_);
            } else {
                ClipAt(outline_, 0, rect.x + rect.width * fill, false, clipped_);
            }
            polygon = &clipped_;
            break;
        case FillMethod::Vertical:
            ClipAt(outline_, 1, rect.y + rect.height * fill, false, clipped_);
            polygon = &clipped_;
            break;
        case FillMethod::Radial360:
            BuildRadial(outline_, rect.Center(), fill, clipped_);
            polygon = &clipped_;
            break;
    }
    if (polygon->size() < 3) return;

    DrawCommand command;
    command.kind = textured ? DrawKind::Sprite : DrawKind::Shape;
    command.image = &image;
    command.source = &image;
    command.sprite = image.sprite;
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    const Vec2 axisScale = world.AxisScale();
    command.drawnSize = {rect.width * axisScale.x, rect.height * axisScale.y};
    command.clip = clip_;

    // Art that shows a direction turns with a mirrored layout; other art never does.
    const bool flipX = image.flipX != (image.mirrorArt && node.IsMirrored());
    const auto vertex = [&](Vec2 local) {
        float u = (local.x - rect.x) / rect.width;
        const float v = 1.0f - (local.y - rect.y) / rect.height;
        if (flipX) u = 1.0f - u;
        return DrawVertex{world.Apply(local), color, {u, v}};
    };
    const std::vector<Vec2>& points = *polygon;
    // Fan around points[0]: the centre for a pie, a corner of a convex outline.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        vertices_.push_back(vertex(points[0]));
        vertices_.push_back(vertex(points[i]));
        vertices_.push_back(vertex(points[i + 1]));
    }
    command.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - command.firstVertex;
    if (command.vertexCount > 0) commands_.push_back(command);
}

// Adds no vertices: the command carries the text, its rect and its transform. Alpha travels
// separately here, whereas images and particles have it multiplied into their vertex colours.
void DrawList::AddText(const Node& node, const Text& text, float alpha) {
    if (text.text.empty() || text.fontSize <= 0.0f || text.color.a * alpha <= 0.0f) return;
    const Rect rect = node.LocalRect();
    const Affine& world = node.WorldMatrix();
    // A node without a rect still shows its text, laid out around its position.
    if (rect.width > 0.0f && rect.height > 0.0f && !SharesArea(WorldBounds(world, rect), clip_)) {
        return;
    }
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.text = &text;
    command.source = &text;
    command.world = world;
    command.localRect = rect;
    command.alpha = alpha;
    command.clip = clip_;
    commands_.push_back(command);
}

namespace {
// A little over the square root of two, so rounding never culls a turned corner.
constexpr float kTurnedReach = 1.415f;
}  // namespace

// Puts all visible particles of an emitter into one command, as they share a sprite. Positions are
// used as canvas coordinates directly; no node transform is applied.
void DrawList::AddParticles(const ParticleEmitter& emitter, float alpha) {
    const std::vector<Particle>& particles = emitter.Particles();
    if (particles.empty() || emitter.settings.sprite.empty()) return;
    DrawCommand command;
    command.kind = DrawKind::Sprite;
    command.source = &emitter;
    command.sprite = emitter.settings.sprite;
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.clip = clip_;
    float largest = 0.0f;
    for (const Particle& particle : particles) {
        const float size = emitter.SizeOf(particle);
        Color color = emitter.ColorOf(particle);
        color.a *= alpha;
        // Written as a negation so that a size that is not a number is skipped too.
        if (!(size > 0.0f) || color.a <= 0.0f) continue;
        const float half = size * 0.5f;
        // Turned any way, the quad stays within its diagonal around the centre.
        const float reach = half * kTurnedReach;
        const Rect bounds{particle.position.x - reach, particle.position.y - reach, 2.0f * reach,
                          2.0f * reach};
        if (!SharesArea(bounds, clip_)) continue;
        const float radians = particle.rotation * kDegToRad;
        // Half the quad's width along its turned x axis; up is the same vector turned another 90
        // degrees, so the corners are the centre plus or minus the two.
        const Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * half;
        const Vec2 up{-across.y, across.x};
        const Vec2 at = particle.position;
        // v runs down the texture: the quad's top edge is v = 0.
        const DrawVertex bottomLeft{at - across - up, color, {0.0f, 1.0f}};
        const DrawVertex bottomRight{at + across - up, color, {1.0f, 1.0f}};
        const DrawVertex topRight{at + across + up, color, {1.0f, 0.0f}};
        const DrawVertex topLeft{at - across + up, color, {0.0f, 0.0f}};
        vertices_.insert(vertices_.end(),
                         {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
        // Only particles that passed the culling count towards the size.
        largest = std::max(largest, size);
    }
    command.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - command.firstVertex;
    // Vector art is drawn once at the size of the largest particle and scaled down.
    command.drawnSize = {largest, largest};
    // With every particle skipped nothing was appended, so no command is needed.
    if (command.vertexCount > 0) commands_.push_back(command);
}

}  // namespace engine
