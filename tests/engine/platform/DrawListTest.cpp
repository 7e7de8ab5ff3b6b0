/*
 * Builds small scenes in memory and checks the draw commands and vertices that a DrawList makes
 * from them. A typical test places 100 x 100 squares, sets up their components, calls Build and
 * then compares the commands, in tree order, with coordinates worked out by hand. Two helpers do
 * the reading: one boxes a command's vertices, the other finds the command that a node's image or
 * text produced. Commands point back at scene components, so the scene has to outlive the checks,
 * and a change to the scene shows only after another Build.
 */
#include "engine/platform/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// A 100 x 100 node whose bottom-left corner sits at `corner` on the canvas.
Node& Square(Node& parent, const char* name, Vec2 corner) {
    Node& node = parent.CreateChild(name);
    node.EnsureRect();
    // With anchors and pivot at zero, the anchored position is the offset from the parent's
    // bottom-left corner, so nested corners simply add up. Both anchors being the same point also
    // makes the size delta the full size, 100 x 100, whatever the parent measures.
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0, 0});
    node.SetAnchoredPosition(corner);
    node.SetSizeDelta({100, 100});
    return node;
}

// The bounding box of a command's triangles.
Rect Bounds(const DrawList& list, const DrawCommand& command, bool uv = false) {
    // The box starts inside out so that the first vertex replaces both corners. A command with no
    // vertices would therefore come back with a width and height of about -2e9 rather than zero.
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const DrawVertex& v = list.Vertices()[command.firstVertex + i];
        // With uv set, the same box is taken over texture coordinates, which shows what part of
        // the texture is sampled: a width of 1 means its full width.
        const Vec2 p = uv ? v.uv : v.position;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Seven nodes carry something to draw but three commands are expected, in parent, child, later
// sibling order. An image without a sprite comes out as a Shape, one with a sprite as a Sprite.
TEST(DrawList, WalksInTreeOrderSkippingInactiveAndDestroyedSubtrees) {
    Scene scene;
    Node& first = Square(scene.Root(), "first", {0, 0});
    first.AddComponent<Image>();
    Square(first, "child", {10, 10}).AddComponent<Text>().SetText("over its parent");
    Node& hidden = Square(scene.Root(), "hidden", {200, 0});
    hidden.AddComponent<Image>();
    Square(hidden, "underHidden", {0, 0}).AddComponent<Image>();
    // Only the parent is switched off. The child stays active itself, so its absence from the list
    // shows that the walk drops the whole subtree.
    hidden.SetActive(false);
    Node& doomed = Square(scene.Root(), "doomed", {400, 0});
    doomed.AddComponent<Image>();
    // Build runs with no scene step after Destroy, so a destroyed node has to be missing from the
    // list at once.
    doomed.Destroy();
    Square(scene.Root(), "last", {600, 0}).AddComponent<Image>().sprite = "fish/sea01";

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].kind, DrawKind::Shape);
    EXPECT_EQ(list.Commands()[1].kind, DrawKind::Text);
    EXPECT_EQ(list.Commands()[2].kind, DrawKind::Sprite);
    EXPECT_EQ(Bounds(list, list.Commands()[2]), (Rect{600, 0, 100, 100}));
}

TEST(DrawList, CanvasGroupAlphaMultipliesDownTheTree) {
    Scene scene;
    Node& panel = Square(scene.Root(), "panel", {0, 0});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    Node& inner = Square(panel, "inner", {0, 0});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = Square(inner, "image", {0, 0}).AddComponent<Image>();
    image.color = {1, 0, 0, 0.8f};
    Square(inner, "label", {0, 0}).AddComponent<Text>().SetText("x");
    Node& faded = Square(scene.Root(), "faded", {300, 0});
    // A group alpha of zero leaves its subtree out of the list altogether, instead of adding
    // commands nobody could see. That is why two commands are expected below, not three.
    faded.AddComponent<CanvasGroup>().alpha = 0.0f;
    Square(faded, "never", {0, 0}).AddComponent<Image>();

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 2u);
    const DrawCommand& shape = list.Commands()[0];
    // The groups give 0.5 * 0.5 = 0.25, and the image's own 0.8 brings the vertex alpha to 0.2.
    // Red stays at 1, so colour is not premultiplied by alpha.
    EXPECT_FLOAT_EQ(list.Vertices()[shape.firstVertex].color.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(list.Vertices()[shape.firstVertex].color.r, 1.0f);
    // For text the group alpha is read from the command itself, not from vertex colours.
    EXPECT_FLOAT_EQ(list.Commands()[1].alpha, 0.25f);
}

TEST(DrawList, CullsWhatLiesWhollyOffTheCanvas) {
    Scene scene;
    // Covers x from -150 to -50, so no part reaches the canvas. The next square covers -50 to 50
    // and must stay, while the third starts above the canvas's top edge.
    Square(scene.Root(), "left", {-150, 500}).AddComponent<Image>();
    Square(scene.Root(), "straddling", {-50, 500}).AddComponent<Image>();
    Square(scene.Root(), "above", {500, 1930}).AddComponent<Image>();
    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].image, scene.Find("straddling")->GetComponent<Image>());
}

TEST(DrawList, LinearFillsCropGeometryAndTextureTogether) {
    Scene scene;
    auto& bar = Square(scene.Root(), "bar", {100, 100}).AddComponent<Image>();
    bar.sprite = "ui/bar";
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.3f;
    auto& gauge = Square(scene.Root(), "gauge", {300, 100}).AddComponent<Image>();
    gauge.fillMethod = FillMethod::Vertical;
    gauge.fillAmount = 0.6f;
    auto& empty = Square(scene.Root(), "empty", {500, 100}).AddComponent<Image>();
    empty.fillMethod = FillMethod::Horizontal;
    empty.fillAmount = 0.0f;

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 2u);  // an empty fill draws nothing
    const Rect barBox = Bounds(list, list.Commands()[0]);
    EXPECT_NEAR(barBox.width, 30.0f, 1e-3f);
    EXPECT_NEAR(barBox.x, 100.0f, 1e-3f);
    // The texture is cut by the same share as the geometry: 30 of 100 units wide, and 0.3 of the
    // texture. If only the geometry shrank, the whole picture would be squeezed into the bar.
    EXPECT_NEAR(Bounds(list, list.Commands()[0], true).width, 0.3f, 1e-5f);
    const Rect gaugeBox = Bounds(list, list.Commands()[1]);
    EXPECT_NEAR(gaugeBox.y, 100.0f, 1e-3f);  // fills from the bottom
    EXPECT_NEAR(gaugeBox.height, 60.0f, 1e-3f);
}

// Mirroring moves a rect across the canvas: x 100..200 becomes 880..980, which implies a canvas
// 1080 wide. Fill direction follows the layout, but a picture is turned only when mirrorArt asks
// for it. Commands keep tree order, so the bar is still first although it now stands rightmost.
TEST(DrawList, MirroredBarsFillFromTheRightAndOnlyDirectionArtTurns) {
    Scene scene;
    auto& bar = Square(scene.Root(), "bar", {100, 100}).AddComponent<Image>();
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.3f;
    auto& coin = Square(scene.Root(), "coin", {300, 100}).AddComponent<Image>();
    coin.sprite = "icon/coin";
    auto& arrow = Square(scene.Root(), "arrow", {500, 100}).AddComponent<Image>();
    arrow.sprite = "ui/next";
    arrow.mirrorArt = true;
    scene.SetRightToLeft(true);
    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 3u);
    // The bar stands at 880..980 now; its first 30% is its right end.
    const Rect barBox = Bounds(list, list.Commands()[0]);
    EXPECT_NEAR(barBox.x, 950.0f, 1e-3f);
    EXPECT_NEAR(barBox.width, 30.0f, 1e-3f);
    // The left edge samples the texture's left (the coin) or its right (the arrow).
    const auto uvAtLeft = [&](const DrawCommand& command) {
        const Rect box = Bounds(list, command);
        for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
            const DrawVertex& v = list.Vertices()[command.firstVertex + i];
            if (std::abs(v.position.x - box.x) < 1e-3f) return v.uv.x;
        }
        // Lies outside the 0..1 texture range, so a command with no vertex on its left edge fails
        // either check below.
        return -1.0f;
    };
    EXPECT_NEAR(uvAtLeft(list.Commands()[1]), 0.0f, 1e-5f);
    EXPECT_NEAR(uvAtLeft(list.Commands()[2]), 1.0f, 1e-5f);
}

// The square spans 500..600, which puts the circle's centre at 550, 550 and its radius at 50. A
// quarter clockwise from the top must therefore fill 550..600 on both axes; a counter-clockwise
// sweep would start its box at x = 500.
TEST(DrawList, RadialFillGoesClockwiseFromTwelveOClock) {
    Scene scene;
    auto& ring = Square(scene.Root(), "ring", {500, 500}).AddComponent<Image>();
    ring.shape = ImageShape::Circle;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillAmount = 0.25f;
    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 1u);
    // A quarter turn from the top covers only the top-right quadrant.
    const Rect box = Bounds(list, list.Commands()[0]);
    EXPECT_NEAR(box.x, 550.0f, 1e-2f);
    EXPECT_NEAR(box.y, 550.0f, 1e-2f);
    EXPECT_NEAR(box.width, 50.0f, 0.5f);
    EXPECT_NEAR(box.height, 50.0f, 0.5f);
}

TEST(DrawList, SpritesReportTheirDrawnSizeWithWorldScaleAndFlipTheirTexture) {
    Scene scene;
    Node& holder = Square(scene.Root(), "holder", {100, 100});
    // The pivot is the bottom-left corner, so doubling the scale grows the square up and to the
    // right. Its left edge stays at x = 100, which the loop below relies on, while its drawn size
    // becomes 200 x 200.
    holder.SetLocalScale(2.0f);
    auto& fish = Square(holder, "fish", {0, 0}).AddComponent<Image>();
    fish.sprite = "fish/a";
    fish.flipX = true;
    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& command = list.Commands()[0];
    EXPECT_NEAR(command.drawnSize.x, 200.0f, 1e-3f);
    EXPECT_NEAR(command.drawnSize.y, 200.0f, 1e-3f);
    // The vertex at the left edge samples the right edge of the texture.
    for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
        const DrawVertex& v = list.Vertices()[command.firstVertex + i];
        if (std::abs(v.position.x - 100.0f) < 1e-3f) {
            EXPECT_NEAR(v.uv.x, 1.0f, 1e-5f);
        }
    }
}

TEST(DrawList, RoundedRectsStayInsideTheirRectAndRebuildsReuseTheBuffers) {
    Scene scene;
    auto& card = Square(scene.Root(), "card", {0, 0}).AddComponent<Image>();
    card.shape = ImageShape::RoundedRect;
    card.cornerRadius = 500.0f;  // more than half the side: clamped to a circle-ish pill
    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 1u);
    const Rect box = Bounds(list, list.Commands()[0]);
    EXPECT_GE(box.x, -1e-3f);
    EXPECT_LE(box.x + box.width, 100.0f + 1e-3f);
    // The count is taken before the second Build on the same list. Build must replace the earlier
    // contents; if it appended, both counts would double.
    const std::size_t vertices = list.Vertices().size();
    list.Build(scene);
    EXPECT_EQ(list.Vertices().size(), vertices);
    EXPECT_EQ(list.Commands().size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Stands in for real texture sizes and knows a single sprite. For other names it returns false and
// leaves size untouched, so the caller has to supply its own fallback.
class FixedMetrics final : public SpriteMetrics {
  public:
    bool NativeSize(std::string_view sprite, Vec2& size) override {
        if (sprite != "fish/known") return false;
        size = {120.0f, 60.0f};
        return true;
    }
};

// These nodes never get a rect, so size comes from the metrics and the sprite is centred on the
// node's position: 500 - 120 / 2 = 440 and 500 - 60 / 2 = 470. When the metrics don't know the
// sprite, a 100 x 100 placeholder is centred instead, giving 150..250 around 200.
TEST(DrawList, WorldSpritesWithoutARectShowAtTheirOwnSize) {
    Scene scene;
    Node& fish = scene.Root().CreateChild("fish");
    fish.SetLocalPosition({500.0f, 500.0f});
    fish.AddComponent<Image>().sprite = "fish/known";
    Node& lost = scene.Root().CreateChild("lost");
    lost.SetLocalPosition({200.0f, 200.0f});
    lost.AddComponent<Image>().sprite = "fish/unknown";
    scene.Root().CreateChild("plain").AddComponent<Image>();  // a shape needs a rect

    FixedMetrics metrics;
    DrawList list;
    list.Build(scene, &metrics);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(Bounds(list, list.Commands()[0]), (Rect{440, 470, 120, 60}));
    EXPECT_EQ(Bounds(list, list.Commands()[1]), (Rect{150, 150, 100, 100}));  // placeholder
}

}  // namespace
}  // namespace engine

#include "engine/scene/ScrollView.h"

namespace engine {
namespace {

// A list: a view over [x, x + 300] x [y, y + 200] whose content holds rows, and a
// scroll bar beside the viewport that must not be clipped.
struct List {
    // Both nodes belong to the scene; these pointers are good only while it keeps them.
    Node* view;
    Node* content;
};

List MakeList(Node& parent, const char* name, Vec2 corner) {
    Node& view = Square(parent, name, corner);
    view.SetSizeDelta({300, 200});
    Node& content = Square(view, "content", {0, 0});
    // No viewport is named here, so the view's own rect does the clipping. It applies to what
    // hangs under content; the bar is a child of the view instead and escapes it.
    view.AddComponent<ScrollView>().content = content.Handle();
    Square(view, "bar", {300, 0}).AddComponent<Image>();  // outside the viewport
    return {&view, &content};
}

const DrawCommand* CommandOf(const DrawList& list, const Node* node) {
    // Accepting null lets callers pass the result of a Find straight in.
    if (!node) return nullptr;
    const Image* image = node->GetComponent<Image>();
    const Text* text = node->GetComponent<Text>();
    for (const DrawCommand& command : list.Commands()) {
        // The null tests on image and text are needed because a command may have no image, as
        // particle commands do. Without them, a node lacking an Image would match such a command.
        // The returned pointer refers to the list's own storage, so look it up again after a
        // Build.
        if ((image && command.image == image) || (text && command.text == text)) return &command;
    }
    return nullptr;
}

TEST(DrawList, ScrollContentIsClippedToItsViewAndRowsOutsideItAreCulled) {
    Scene scene;
    List list = MakeList(scene.Root(), "list", {100, 500});
    // Lands on 350..450 x 650..750 against a view of 100..400 x 500..700. It keeps its command,
    // and the clip is the whole view rect, not the visible part of the row.
    Node& straddling = Square(*list.content, "straddling", {250, 150});  // half out both ways
    straddling.AddComponent<Image>();
    Node& label = Square(straddling, "label", {0, 0});
    label.AddComponent<Text>().SetText("row");
    // Covers y 400..500 while the view starts at 500. Sharing just an edge shows nothing, so it
    // counts as outside.
    Node& below = Square(*list.content, "below", {0, -100});  // touches the bottom edge
    below.AddComponent<Image>();
    Node& farAway = Square(*list.content, "farAway", {0, 900});
    farAway.AddComponent<Image>().sprite = "fish/a";

    DrawList draw;
    draw.Build(scene);
    const DrawCommand* row = CommandOf(draw, &straddling);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->clip, (Rect{100, 500, 300, 200}));
    ASSERT_NE(CommandOf(draw, &label), nullptr);
    EXPECT_EQ(CommandOf(draw, &label)->clip, (Rect{100, 500, 300, 200}));
    EXPECT_EQ(CommandOf(draw, &below), nullptr);
    EXPECT_EQ(CommandOf(draw, &farAway), nullptr);
    const DrawCommand* bar = CommandOf(draw, list.view->Find("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->clip, kCanvasClip);
}

TEST(DrawList, NestedViewsIntersectTheirClipsAndANamedViewportClips) {
    Scene scene;
    List outer = MakeList(scene.Root(), "outer", {100, 500});
    // Spans -150..150 x 550..750 on the canvas. Overlapped with the outer view's 100..400 x
    // 500..700, that leaves 100..150 x 550..700, the clip expected for its row.
    List inner = MakeList(*outer.content, "inner", {-250, 50});  // sticks out left and up
    // Starts at canvas x = 110, so a 40-unit strip of it falls inside the narrow common clip and
    // it isn't culled.
    Node& row = Square(*inner.content, "row", {260, 0});
    row.AddComponent<Image>();

    // A view whose viewport is a smaller child: its content shows only there.
    Node& framed = Square(scene.Root(), "framed", {600, 500});
    framed.SetSizeDelta({400, 400});
    Node& window = Square(framed, "window", {50, 50});
    Node& content = Square(window, "content", {0, 0});
    auto& view = framed.AddComponent<ScrollView>();
    view.content = content.Handle();
    // The window sits at 650, 550 and is 100 x 100, so the row is clipped to that rather than to
    // the 400 x 400 frame. The row starts at x = 630 and sticks out on the left.
    view.viewport = window.Handle();
    Node& framedRow = Square(content, "framedRow", {-20, 0});
    framedRow.AddComponent<Image>();

    DrawList draw;
    draw.Build(scene);
    ASSERT_NE(CommandOf(draw, &row), nullptr);
    EXPECT_EQ(CommandOf(draw, &row)->clip, (Rect{100, 550, 50, 150}));
    // The inner scroll bar lies in the outer content only.
    ASSERT_NE(CommandOf(draw, inner.view->Find("bar")), nullptr);
    EXPECT_EQ(CommandOf(draw, inner.view->Find("bar"))->clip, (Rect{100, 500, 300, 200}));
    ASSERT_NE(CommandOf(draw, &framedRow), nullptr);
    EXPECT_EQ(CommandOf(draw, &framedRow)->clip, (Rect{650, 550, 100, 100}));

    // Scrolled wholly out of the outer view, the inner list costs nothing.
    inner.view->SetAnchoredPosition({-250, 300});
    // The inner view now spans y 800..1000, above the outer view's top at 700, so neither its row
    // nor its bar may leave a command.
    draw.Build(scene);
    EXPECT_EQ(CommandOf(draw, &row), nullptr);
    EXPECT_EQ(CommandOf(draw, inner.view->Find("bar")), nullptr);
}

TEST(DrawList, ParticlesShowAsTheirSpriteWhereTheyAreInTheirSizeAndTint) {
    Scene scene;
    Node& splash = scene.Root().CreateChild("splash");
    splash.SetLocalPosition({300.0f, 400.0f});
    auto& drops = splash.AddComponent<ParticleEmitter>();
    drops.settings.sprite = "fx/sparkle";
    drops.settings.startSize = {20.0f, 20.0f};
    drops.settings.startRotation = {90.0f, 90.0f};
    drops.settings.startColor = {1.0f, 0.5f, 0.25f, 0.8f};
    // Start and end colours match, so the expected tint doesn't depend on a particle's age.
    drops.settings.endColor = drops.settings.startColor;
    drops.Emit(3);
    // Added after the particles were emitted, yet it still fades them: group alpha is applied when
    // the list is built, not when a particle is born. It also covers components on its own node.
    splash.AddComponent<CanvasGroup>().alpha = 0.5f;

    DrawList list;
    list.Build(scene);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& command = list.Commands()[0];
    EXPECT_EQ(command.kind, DrawKind::Sprite);
    EXPECT_EQ(command.source, &drops);
    EXPECT_EQ(command.image, nullptr);
    EXPECT_EQ(command.sprite, "fx/sparkle");
    // The three particles share one command, with 3 * 6 = 18 vertices.
    EXPECT_EQ(command.vertexCount, 18u) << "two triangles a particle";
    // Turned a quarter, a 20-unit square centred on the emitter still covers 20 x 20.
    const Rect box = Bounds(list, command);
    EXPECT_NEAR(box.x, 290.0f, 1e-3f);
    EXPECT_NEAR(box.y, 390.0f, 1e-3f);
    EXPECT_NEAR(box.width, 20.0f, 1e-3f);
    EXPECT_NEAR(box.height, 20.0f, 1e-3f);
    const Rect uv = Bounds(list, command, true);
    EXPECT_FLOAT_EQ(uv.width, 1.0f);
    EXPECT_FLOAT_EQ(uv.height, 1.0f);
    const DrawVertex& first = list.Vertices()[command.firstVertex];
    EXPECT_FLOAT_EQ(first.color.a, 0.4f) << "its own alpha times its group's";
    EXPECT_FLOAT_EQ(first.color.g, 0.5f);
}

TEST(DrawList, ParticlesWithoutASpriteOffTheCanvasOrOfAHiddenEffectShowNothing) {
    Scene scene;
    // The return type has to be spelled out: a deduced one would drop the reference, and SetActive
    // below must reach the node in the scene.
    const auto effect = [&scene](const char* name, Vec2 at, const char* sprite) -> Node& {
        Node& node = scene.Root().CreateChild(name);
        node.SetLocalPosition(at);
        auto& emitter = node.AddComponent<ParticleEmitter>();
        emitter.settings.sprite = sprite;
        emitter.Emit(2);
        return node;
    };
    effect("plain", {300.0f, 400.0f}, "");
    effect("away", {-500.0f, 400.0f}, "fx/sparkle");
    // Switched off after emitting, so the effect already has particles; being inactive must be
    // enough to keep them out of the list.
    effect("hidden", {300.0f, 400.0f}, "fx/sparkle").SetActive(false);
    DrawList list;
    list.Build(scene);
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
}  // namespace engine
