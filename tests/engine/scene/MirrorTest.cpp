// A scene laid out right to left shows each node as the mirror image of its laid-out place,
// keeps exempt subtrees where they were, and comes back bit for bit when switched back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "tests/engine/scene/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// The world box of a rect node.
Rect WorldBox(const Node& node) {
    const Rect local = node.LocalRect();
    const Vec2 a = node.LocalToWorld({local.x, local.y});
    const Vec2 b = node.LocalToWorld({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The same box reflected across the canvas's vertical middle.
Rect Reflected(const Rect& box) {
    return {kCanvasWidth - box.x - box.width, box.y, box.width, box.height};
}

void ExpectBox(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2f) << what;
}

// A panel off the middle with a header stretched across its top, a close button in its
// top-right corner (pivot off centre), an icon on a row's left and a world object without
// a rect: every way a layout places a node.
struct PanelScene : ::testing::Test {
    Scene scene;
    Node& panel = RectNode(scene.Root(), "panel", {400, 900}, {700, 1000});
    Node& header = panel.CreateChild("header");
    Node& close = panel.CreateChild("close");
    Node& row = RectNode(panel, "row", {350, 500}, {600, 160});
    Node& icon = RectNode(row, "icon", {80, 80}, {120, 120});
    Node& sparkle = row.CreateChild("sparkle");

    void SetUp() override {
        RectTransform top;
        top.anchorMin = {0, 1};
        top.anchorMax = {1, 1};
        top.pivot = {0.5f, 1};
        top.anchoredPosition = {10, -8};
        top.sizeDelta = {-16, 130};
        header.SetRect(top);
        RectTransform corner;
        corner.anchorMin = {1, 1};
        corner.anchorMax = {1, 1};
        corner.pivot = {0.8f, 0.3f};
        corner.anchoredPosition = {-40, -40};
        corner.sizeDelta = {124, 124};
        close.SetRect(corner);
        sparkle.SetLocalPosition({-120, 30});
    }
    std::vector<Node*> Placed() { return {&panel, &header, &close, &row, &icon}; }
};

}  // namespace

TEST_F(PanelScene, EveryNodeShowsAtTheMirrorOfItsPlaceAndComesBackExactly) {
    std::vector<Rect> before;
    std::vector<Affine> matrices;
    for (Node* node : Placed()) {
        before.push_back(WorldBox(*node));
        matrices.push_back(node->WorldMatrix());
    }
    const Vec2 sparkleBefore = sparkle.Position();
    const RectTransform closeRect = *close.Rect();

    scene.SetRightToLeft(true);
    for (std::size_t i = 0; i < Placed().size(); ++i) {
        ExpectBox(WorldBox(*Placed()[i]), Reflected(before[i]), Placed()[i]->Name());
        EXPECT_TRUE(Placed()[i]->IsMirrored());
    }
    EXPECT_NEAR(sparkle.Position().x, kCanvasWidth - sparkleBefore.x, 1e-2f);
    EXPECT_NEAR(sparkle.Position().y, sparkleBefore.y, 1e-2f);
    // The fields keep their laid-out values; only where they are read from changes.
    EXPECT_EQ(close.Rect()->pivot, closeRect.pivot);
    EXPECT_EQ(close.AnchoredPosition(), closeRect.anchoredPosition);

    scene.SetRightToLeft(false);
    for (std::size_t i = 0; i < Placed().size(); ++i) {
        const Affine& m = Placed()[i]->WorldMatrix();
        EXPECT_EQ(m.tx, matrices[i].tx) << Placed()[i]->Name();
        EXPECT_EQ(m.ty, matrices[i].ty) << Placed()[i]->Name();
        EXPECT_FALSE(Placed()[i]->IsMirrored());
    }
    EXPECT_EQ(sparkle.Position(), sparkleBefore);
}

TEST_F(PanelScene, AnExemptSubtreeKeepsItsPlaceAndCodeThatPlacesNodesFollowsTheMirror) {
    row.SetMirrorExempt(true);
    const Rect panelBefore = WorldBox(panel);
    const Rect iconBefore = WorldBox(icon);
    scene.SetRightToLeft(true);
    // The panel moves to the other side; the row and its icon go with it unreflected.
    EXPECT_FALSE(row.IsMirrored());
    EXPECT_FALSE(icon.IsMirrored());
    EXPECT_TRUE(panel.IsMirrored());
    ExpectBox(WorldBox(panel), Reflected(panelBefore), "panel");
    EXPECT_NEAR(WorldBox(icon).x - WorldBox(panel).x, iconBefore.x - panelBefore.x, 1e-2f);
    EXPECT_NEAR(WorldBox(icon).y, iconBefore.y, 1e-2f);

    // A slide written as laid out (in from the left) comes in from the right...
    row.SetMirrorExempt(false);
    row.SetAnchoredPosition({100, 500});
    const float slid = WorldBox(row).x;
    scene.SetRightToLeft(false);
    EXPECT_NEAR(slid, kCanvasWidth - WorldBox(row).x - WorldBox(row).width, 1e-2f);
    scene.SetRightToLeft(true);
    // ...while a flight to a point on the screen lands on that point.
    icon.SetPosition({900, 300});
    EXPECT_NEAR(icon.Position().x, 900, 1e-2f);
    EXPECT_NEAR(icon.Position().y, 300, 1e-2f);
}

TEST(Mirror, NodesFollowTheDirectionOfWhereTheyAreAttachedOrMoved) {
    Scene scene;
    scene.SetRightToLeft(true);
    Node& sea = RectNode(scene.Root(), "sea", {540, 960}, {1080, 1920});
    sea.SetMirrorExempt(true);
    Node& menu = RectNode(scene.Root(), "menu", {540, 200}, {1080, 300});
    auto loose = std::make_unique<Node>("button");
    loose->SetRect(RectTransform{});
    loose->AddChild(std::make_unique<Node>("label"));
    Node& button = menu.AddChild(std::move(loose));
    EXPECT_TRUE(button.IsMirrored());
    EXPECT_TRUE(button.Child(0)->IsMirrored());

    button.SetParent(sea, false);
    EXPECT_FALSE(button.IsMirrored());
    EXPECT_FALSE(button.Child(0)->IsMirrored());
    button.SetParent(menu, false);
    EXPECT_TRUE(button.Child(0)->IsMirrored());

    // A copy keeps the exemption; being mirrored is its new parent's to decide.
    Node& copy = menu.AddChild(Clone(sea));
    EXPECT_TRUE(copy.IsMirrorExempt());
    EXPECT_FALSE(copy.IsMirrored());
    Node& copiedButton = sea.AddChild(Clone(button));
    EXPECT_FALSE(copiedButton.IsMirrored());
}

TEST(Mirror, BarsFillFromTheRightListsStartAtTheRightAndTextsSwapSides) {
    Scene scene;
    Node& bar = RectNode(scene.Root(), "bar", {540, 600}, {400, 40});
    Node& fill = bar.CreateChild("fill");
    fill.SetRect(RectTransform{});
    fill.SetSizeDelta({0, 0});
    auto& slider = bar.AddComponent<Slider>();
    slider.fill = fill.Handle();
    slider.SetValue(0.25f);

    Node& list = RectNode(scene.Root(), "list", {540, 1200}, {400, 200});
    auto& scroll = list.AddComponent<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    Node& strip = RectNode(list, "strip", {500, 100}, {1000, 200});
    scroll.content = strip.Handle();
    scroll.SetNormalizedPosition({0.3f, 0});

    Node& labels = RectNode(scene.Root(), "labels", {540, 300}, {400, 100});
    auto& left = labels.AddComponent<Text>();
    left.align = TextAlign::Left;

    scene.SetRightToLeft(true);
    EXPECT_NEAR(WorldBox(fill).x, 740 - 100, 1e-2f);  // a quarter, at the right end
    EXPECT_NEAR(WorldBox(fill).width, 100, 1e-2f);
    // The same position shows the same rows, counted from the right.
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0.3f, 1e-4f);
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(WorldBox(strip).x + WorldBox(strip).width, WorldBox(list).x + 400, 1e-2f);
    scroll.ScrollBy({100, 0});  // dragged right: further along a list that runs from the right
    EXPECT_NEAR(scroll.NormalizedPosition().x, 100.0f / 600.0f, 1e-4f);
    EXPECT_EQ(DrawnAlign(left, true), TextAlign::Right);
    left.align = TextAlign::Right;
    EXPECT_EQ(DrawnAlign(left, true), TextAlign::Left);

    scene.SetRightToLeft(false);
    EXPECT_NEAR(WorldBox(fill).x, 340, 1e-2f);
    // Not mirrored, a right-to-left paragraph still starts at the right edge.
    left.align = TextAlign::Left;
    EXPECT_EQ(DrawnAlign(left, true), TextAlign::Right);
    EXPECT_EQ(DrawnAlign(left, false), TextAlign::Left);
}

TEST(Mirror, LayoutsNameWhatStaysAsLaidOutAndWhichArtTurns) {
    const LayoutResult loaded = LoadLayoutText(R"({"name": "root", "children": [
        {"name": "map", "mirror": false, "rect": {}},
        {"name": "next", "rect": {}, "components": {"image": {"mirrorArt": true}}},
        {"name": "back", "rect": {}, "components": {"text": {"text": "<", "mirrorArt": true}}}]})",
                                               "mirror.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.error->ToString();
    EXPECT_TRUE(loaded.root->Find("map")->IsMirrorExempt());
    EXPECT_FALSE(loaded.root->Find("next")->IsMirrorExempt());
    EXPECT_TRUE(loaded.root->Find("next")->GetComponent<Image>()->mirrorArt);

    // A back sign points right once its button stands on the right.
    Scene scene;
    Node& root = scene.Root().AddChild(Clone(*loaded.root));
    const Text& back = *root.Find("back")->GetComponent<Text>();
    std::string scratch;
    EXPECT_EQ(DrawnString(back, scratch), "<");
    scene.SetRightToLeft(true);
    EXPECT_EQ(DrawnString(back, scratch), ">");

    const LayoutResult bad = LoadLayoutText(R"({"name": "root", "mirror": "no"})", "bad.json");
    ASSERT_FALSE(bad.Ok());
    EXPECT_NE(bad.error->ToString().find("/mirror"), std::string::npos);
}
