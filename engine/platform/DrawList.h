// Turns a scene into what a renderer submits: triangles in canvas units for every
// visible image and shape, and a placed quad for every visible text. Built once
// per frame into reused buffers, so drawing costs no allocation per node once the
// buffers have grown. SDL-free: the SDL renderer only maps units to pixels,
// binds textures and submits.
//
// Walk: tree order (children over their parent, later siblings over earlier
// ones), inactive and destroyed nodes skipped with their subtrees, CanvasGroup
// alpha multiplied down the tree, anything wholly outside the canvas culled.
// A ScrollView's content subtree is clipped to the view's viewport (the view's
// own rect unless it names another node): every command under it carries that
// rectangle, intersected with the clips of the views around it, and whatever
// lies wholly outside it is culled like off-canvas art. A rotated viewport clips
// to its axis-aligned bounds.
// An image fills its node's rect; on a node without a rect (world sprites such
// as fish) a sprite shows at its own size in canvas units, centred on the node,
// when SpriteMetrics knows that size, and a plain shape shows nothing. A particle
// effect (splashes, the trail, bubbles) shows each live particle as its sprite,
// turned, sized and tinted as it is at its age, where the effect put it in canvas
// space, in the effect's place in tree order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace engine {

class Node;
class Component;
class Image;
class Text;
class ScrollView;
class ParticleEmitter;

struct DrawVertex {
    Vec2 position;  // canvas units
    Color color;    // tint with the inherited alpha folded in
    Vec2 uv;        // 0..1 across the sprite, v down (texture convention)
};

enum class DrawKind {
    Shape,   // untextured triangles
    Sprite,  // triangles textured with image->sprite
    Text,    // laid out by the renderer into world * localRect
};

struct DrawCommand {
    DrawKind kind = DrawKind::Shape;
    std::uint32_t firstVertex = 0;  // Shape, Sprite: a triangle list in Vertices()
    std::uint32_t vertexCount = 0;
    const Image* image = nullptr;  // Shape, Sprite drawn for an image
    const Text* text = nullptr;    // Text
    // The component that drew the command (its Image, Text or ParticleEmitter): the
    // same component keeps the same identity from one frame to the next.
    const Component* source = nullptr;
    // Sprite: the texture's resource name (the image's, or a particle effect's).
    std::string_view sprite;
    // Sprite: the drawn size of the whole sprite in canvas units, world scale
    // included, so the renderer can rasterise vector art at the size it shows.
    Vec2 drawnSize{};
    // Text: the node's world matrix and rect in its local units, and the alpha
    // inherited from CanvasGroups (the text's own colour alpha not included).
    Affine world{};
    Rect localRect{};
    float alpha = 1.0f;
    // Where the command may draw, in canvas units; the renderer must not touch
    // pixels outside it. The whole canvas unless it lies under a scroll view.
    Rect clip{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
};

// The clip of commands that lie under no scroll view.
inline constexpr Rect kCanvasClip{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};

// Native sprite sizes, for images that keep their aspect. Optional.
class SpriteMetrics {
  public:
    virtual ~SpriteMetrics() = default;
    // The sprite's own size in any unit; false when unknown.
    virtual bool NativeSize(std::string_view sprite, Vec2& size) = 0;
};

class DrawList {
  public:
    // Rebuilds the list from the scene. Never changes the scene.
    void Build(const Scene& scene, SpriteMetrics* metrics = nullptr);

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

  private:
    // A scroll view's content waiting to be reached in the walk, and its clip.
    struct PendingClip {
        const Node* content;
        Rect clip;
    };

    void Visit(const Node& node, float alpha);
    // Registers the view's content, when it has one, to be clipped to its viewport.
    void AddScrollClip(const Node& node, const ScrollView& view);
    void AddImage(const Node& node, const Image& image, float alpha);
    void AddText(const Node& node, const Text& text, float alpha);
    // Every live particle of the effect as one textured quad, all in one command.
    void AddParticles(const ParticleEmitter& emitter, float alpha);

    std::vector<DrawVertex> vertices_;
    std::vector<DrawCommand> commands_;
    std::vector<Vec2> outline_;         // scratch, reused
    std::vector<Vec2> clipped_;         // scratch, reused
    std::vector<PendingClip> pending_;  // scroll views on the walk's path
    SpriteMetrics* metrics_ = nullptr;
    Rect clip_{};  // the clip of the node being visited, canvas units
};

}  // namespace engine
