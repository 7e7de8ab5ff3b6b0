/*
 * Exercises the node tree: placement by transforms and rects, finding and ordering children,
 * moving them between parents, deferred destruction, and the caches built on top. A parent owns
 * its children, and NodeHandle tells whether a node still exists. World matrices and sizes are
 * cached, so many tests read a value first, change something further up, and read again to catch a
 * stale result. The size tests compare with FreshSize, which works out the same value without a
 * cache.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/scene/Clone.h"
#include "engine/scene/NodeGoneCache.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Allows a small difference, because positions that pass through rotations and scales pick up
// rounding errors in float.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(Node, ReparentingKeepsTheWorldPosition) {
    Scene scene;
    Node& a = scene.Root().CreateChild("a");
    a.SetLocalPosition({100, 200});
    a.SetLocalScale(2.0f);
    a.SetLocalRotation(90);
    Node& b = scene.Root().CreateChild("b");
    b.SetLocalPosition({300, 300});
    Node& fish = b.CreateChild("fish");
    fish.SetLocalPosition({10, 0});
    // The fish is at (310, 300) here: b's (300, 300) plus its own (10, 0).
    const Vec2 before = fish.Position();

    fish.SetParent(a);

    ExpectNear(fish.Position(), before);
    EXPECT_EQ(fish.Parent(), &a);
    // The new parent is scaled by 2, so the fish's own scale has to become 0.5 for its size in the
    // world to stay at 1.
    EXPECT_NEAR(fish.LossyScale().x, 1.0f, 1e-4f);
}

TEST(Node, AnchoredPositionIsMeasuredFromTheAnchor) {
    Scene scene;
    Node& top = scene.Root().CreateChild("uiTop");
    // Stretched across the top edge. The width is the full 1080 plus 0, and the height is 200
    // because both anchors have y 1. The pivot is the top middle, so anchored position (0, 0) puts
    // it at (540, 1920), and -50 moves it down to 1870.
    RectTransform rect;
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 200};
    top.SetRect(rect);

    EXPECT_EQ(top.Size(), (Vec2{1080, 200}));
    ExpectNear(top.Position(), {540, 1920});
    top.SetAnchoredPosition({0, -50});
    ExpectNear(top.Position(), {540, 1870});
}

TEST(Node, DestroyIsDeferredAndHandlesSeeItGo) {
    Scene scene;
    Node& panel = scene.Root().CreateChild("panel");
    Node& child = panel.CreateChild("child");
    NodeHandle panelHandle = panel.Handle();
    NodeHandle childHandle = child.Handle();

    panel.Destroy();
    // Until EndFrame the node still exists and pointers to it stay valid, but its subtree already
    // counts as inactive.
    EXPECT_TRUE(panelHandle.IsAlive());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    scene.EndFrame();
    EXPECT_FALSE(panelHandle.IsAlive());
    // The child was never destroyed by name; it goes because its parent owned it.
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(scene.Find("panel"), nullptr);
}

TEST(Node, FindByPathAndSiblingOrder) {
    Scene scene;
    Node& a = scene.Root().CreateChild("a");
    Node& b = a.CreateChild("b");
    a.CreateChild("c");
    EXPECT_EQ(scene.Find("a/b"), &b);
    EXPECT_EQ(scene.Find("a/x"), nullptr);
    b.SetAsLastSibling();
    EXPECT_EQ(b.SiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(b.SiblingIndex(), 0);
    // Path starts with the root's name, while Find starts below the root, so a string from Path
    // cannot be passed to scene.Find unchanged.
    EXPECT_EQ(b.Path(), "Canvas/a/b");
}

TEST(Node, CachedWorldMatricesFollowEveryChangeUpTheChain) {
    Scene scene;
    Node& layer = scene.Root().CreateChild("layer");
    Node& fish = layer.CreateChild("fish");
    fish.SetLocalPosition({10, 0});
    ExpectNear(fish.Position(), {10, 0});
    // Taken after a read, so the cache is filled. Moving the parent must change the child's
    // version too, or code that compares versions would keep an old position.
    const auto version = fish.TransformVersion();

    layer.SetLocalPosition({100, 0});
    ExpectNear(fish.Position(), {110, 0});
    EXPECT_NE(fish.TransformVersion(), version);
    layer.SetLocalPosition({200, 0});  // again, after the child was read in between
    ExpectNear(fish.Position(), {210, 0});

    // Edits through the rect reference reach the cache too.
    Node& panel = scene.Root().CreateChild("panel");
    panel.SetSizeDelta({200, 200});
    Node& icon = panel.CreateChild("icon");
    // Both anchors at (0, 0) pin the icon to the panel's lower left corner, half the panel's size
    // from its middle: -100 for a size of 200, then -200 for 400.
    icon.EnsureRect().anchorMin = {0, 0};
    icon.EnsureRect().anchorMax = {0, 0};
    ExpectNear(icon.Position(), {-100, -100});
    // The write goes through a reference, so no setter runs at the moment the size changes. The
    // cache has to notice the edit anyway.
    panel.EnsureRect().sizeDelta = {400, 400};
    ExpectNear(icon.Position(), {-200, -200});
}

namespace {

std::string Names(const Node& parent) {
    std::string names;
    for (const auto& child : parent.Children()) names += child->Name();
    return names;
}

}  // namespace

TEST(Node, MovingManyChildrenKeepsBothOrdersAndEverySiblingIndex) {
    Scene scene;
    Node& layer = scene.Root().CreateChild("layer");
    for (const char* name : {"a", "B", "c", "D", "E", "f"}) layer.CreateChild(name);
    Node& shelf = layer.CreateChild("s");
    shelf.CreateChild("x");
    layer.Child(1)->SetLocalPosition({7, 8});
    // The target is itself a child of the layer, so the layer's list shrinks around it. B, D and E
    // go behind the "x" already there, in their old order.
    const std::size_t moved = layer.MoveChildrenTo(
        shelf, [](const Node& child) { return std::isupper(child.Name()[0]) != 0; });
    EXPECT_EQ(moved, 3u);
    EXPECT_EQ(Names(layer), "acfs");
    EXPECT_EQ(Names(shelf), "xBDE");
    for (const Node* parent : {&layer, &shelf}) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            EXPECT_EQ(parent->Child(i)->SiblingIndex(), static_cast<int>(i));
            EXPECT_EQ(parent->Child(i)->Parent(), parent);
        }
    }
    // This is "B", which was given its position before the move and must keep it.
    EXPECT_EQ(shelf.Child(1)->LocalPosition(), (Vec2{7, 8}));
    // Never into a child that moves itself.
    EXPECT_EQ(layer.MoveChildrenTo(shelf, [](const Node& child) { return child.Name() == "s"; }),
              0u);
    EXPECT_EQ(Names(layer), "acfs");
}

TEST(Node, AShelfWhoseOrderIsFreeFillsAGapWithItsLastChild) {
    Node shelf("shelf");
    shelf.SetChildOrderFree(true);
    for (const char* name : {"a", "b", "c", "d"}) shelf.CreateChild(name);
    // Taking "b" out of a, b, c, d moves the last child "d" into its slot instead of shifting "c"
    // and "d" down, and d's sibling index has to become 1.
    std::unique_ptr<Node> b = shelf.Child(1)->Detach();
    EXPECT_EQ(b->Name(), "b");
    EXPECT_EQ(Names(shelf), "adc");
    EXPECT_EQ(shelf.Child(1)->SiblingIndex(), 1);
    shelf.Child(2)->Detach().reset();  // the last: nothing to fill
    EXPECT_EQ(Names(shelf), "ad");
    // An ordered parent still shifts.
    Node layer("layer");
    for (const char* name : {"a", "b", "c"}) layer.CreateChild(name);
    layer.Child(0)->Detach().reset();
    EXPECT_EQ(Names(layer), "bc");
}

// Taking children out of an ordered layer shifts the rest down in one block:
// order, sibling indices, handles and ownership must all come out as erase's.
TEST(Node, AnOrderedLayerClosesAGapKeepingOrderIndicesAndOwnership) {
    Node layer("layer");
    std::vector<NodeHandle> handles;
    for (char name = 'a'; name <= 'j'; ++name) {
        handles.push_back(layer.CreateChild(std::string(1, name)).Handle());
    }
    // Held here, so "d" leaves the layer but lives on. The two calls below drop the returned
    // pointer, which destroys those nodes at once, without waiting for the end of a frame.
    std::unique_ptr<Node> d = layer.Child(3)->Detach();
    layer.Child(0)->Detach().reset();                       // the first
    layer.Child(layer.ChildCount() - 1)->Detach().reset();  // the last
    Node& other = layer.CreateChild("z");
    // The layer is now b, c, e, f, g, h, i, z, so index 4 is "g".
    layer.Child(4)->SetParent(other);  // "g", through a reparent
    EXPECT_EQ(Names(layer), "bcefhiz");
    EXPECT_EQ(Names(other), "g");
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
        EXPECT_EQ(layer.Child(i)->SiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(layer.Child(i)->Parent(), &layer);
    }
    EXPECT_EQ(d->Parent(), nullptr);
    // Handles are numbered by letter from a = 0, whatever the order in the layer now: 0 and 9 were
    // destroyed, 3 is "d", detached but still owned, and 8 is "i".
    EXPECT_FALSE(handles[0].IsAlive());
    EXPECT_TRUE(handles[3].IsAlive());
    EXPECT_FALSE(handles[9].IsAlive());
    EXPECT_TRUE(handles[8].IsAlive());
    d.reset();
    EXPECT_FALSE(handles[3].IsAlive());
    layer.AddChild(std::make_unique<Node>("k"));
    EXPECT_EQ(Names(layer), "bcefhizk");
}

// The cache walks a shared parent chain once, and must never trust it after a
// destroy or a move anywhere.
TEST(NodeGoneCache, SeesEveryDestroyAndMoveAfterTrustingAChain) {
    Scene scene;
    Node& layer = scene.Root().CreateChild("layer").CreateChild("inner");
    Node& a = layer.CreateChild("a");
    Node& b = layer.CreateChild("b");
    Node& elsewhere = scene.Root().CreateChild("elsewhere");
    NodeGoneCache gone;
    EXPECT_TRUE(gone.IsGone(nullptr));
    // This walk finds the chain above "a" alive, and "b" shares it. Destroying "b" next must not
    // spoil the answer for "a", and the answer for "a" must not cover for "b".
    EXPECT_FALSE(gone.IsGone(&a));
    EXPECT_FALSE(gone.IsGone(&b));
    b.Destroy();
    EXPECT_TRUE(gone.IsGone(&b));
    EXPECT_FALSE(gone.IsGone(&a));
    // No frame ends in this test, so "a" is still a valid pointer although an ancestor is marked.
    // The cache has to answer from the mark, not from the memory being freed.
    layer.Parent()->Destroy();  // an ancestor of the trusted chain
    EXPECT_TRUE(gone.IsGone(&a));

    NodeGoneCache other;
    Node& c = elsewhere.CreateChild("c");
    Node& d = elsewhere.CreateChild("d");
    EXPECT_FALSE(other.IsGone(&c));
    // The cache has just trusted the chain above "c", which was also d's until this move.
    // Afterwards "d" must be judged by its new parents, and "c" still by the old ones.
    d.SetParent(a, false);  // now under a destroyed ancestor
    EXPECT_TRUE(other.IsGone(&d));
    EXPECT_FALSE(other.IsGone(&c));
}

// --- cached sizes ---------------------------------------------------------------------

namespace {

// The size worked out afresh up the parents, without any cache.
Vec2 FreshSize(const Node& node) {
    const RectTransform* rect = node.Rect();
    if (!rect) return {};
    const Node* parent = node.Parent();
    const Vec2 parentSize = parent && parent->HasRect() ? FreshSize(*parent) : Vec2{};
    return rect->sizeDelta + (rect->anchorMax - rect->anchorMin).Scaled(parentSize);
}

// Canvas > grand > parent > leaf, each stretched over its parent less a margin, and
// a second branch of another size to move things into.
struct StretchChain {
    Scene scene;
    Node& grand = Stretch(scene.Root().CreateChild("grand"), {-80, -40});
    Node& parent = Stretch(grand.CreateChild("parent"), {-20, -20});
    Node& leaf = Stretch(parent.CreateChild("leaf"), {-10, -6});
    Node& other = Stretch(scene.Root().CreateChild("other"), {-600, -1500});

    // Gives the node a new rect anchored to all four sides of its parent. A negative margin makes
    // it smaller than the parent by that amount. Returns the same node, so the members above can
    // be bound to it.
    static Node& Stretch(Node& node, Vec2 margin) {
        RectTransform rect;
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.25f, 0.75f};
        rect.sizeDelta = margin;
        node.SetRect(rect);
        return node;
    }
    // Reads every size so that each one is cached before a change.
    void ReadAll() const {
        for (const Node* node : {&grand, &parent, &leaf, &other}) (void)node->Size();
    }
};

}  // namespace

TEST(Node, CachedSizesFollowEveryWayALayoutCanChange) {
    struct Case {
        const char* name;
        void (*change)(StretchChain&);
    };
    const Case cases[] = {
        {"SetSizeDelta on the grandparent",
         [](StretchChain& c) {
             c.grand.SetSizeDelta({-300, 0});
         }},
        {"SetAnchors on the grandparent",
         [](StretchChain& c) {
             c.grand.SetAnchors({0.1f, 0.2f}, {0.9f, 0.5f});
         }},
        {"SetRect on the parent",
         [](StretchChain& c) {
             // Half of grand's width plus 7 and its full height plus 9 make the parent 507 x 1889,
             // so the leaf becomes 497 x 1883.
             RectTransform rect;
             rect.anchorMin = {0, 0};
             rect.anchorMax = {0.5f, 1};
             rect.sizeDelta = {7, 9};
             c.parent.SetRect(rect);
         }},
        {"EnsureRect then a size written through it",
         [](StretchChain& c) {
             c.grand.EnsureRect().sizeDelta = {11, 13};
         }},
        {"EnsureRect then an anchor written through it",
         [](StretchChain& c) {
             c.parent.EnsureRect().anchorMax = {0.5f, 0.25f};
         }},
        {"the parent moved to a branch of another size",
         [](StretchChain& c) { c.parent.SetParent(c.other, false); }},
        {"the parent moved keeping its world place",
         [](StretchChain& c) { c.parent.SetParent(c.other, true); }},
        {"the parent detached and added elsewhere",
         [](StretchChain& c) { c.other.AddChild(c.parent.Detach()); }},
        {"the leaf moved with MoveChildrenTo",
         [](StretchChain& c) {
             c.parent.MoveChildrenTo(c.other, [](const Node&) { return true; });
         }},
        {"the leaf detached and kept by itself",
         [](StretchChain& c) {
             // The node stays the same object while its ownership moves, so chain.leaf remains
             // valid. Without a parent its size is just its size delta, (-10, -6), and not the
             // size cached under the old parent.
             std::unique_ptr<Node> kept = c.leaf.Detach();
             EXPECT_EQ(kept->Size(), FreshSize(*kept));
             c.other.AddChild(std::move(kept));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new chain per case, read in full, so that each change meets filled caches and no
        // effect of an earlier case.
        StretchChain chain;
        chain.ReadAll();
        const Vec2 before = chain.leaf.Size();
        test.change(chain);
        EXPECT_EQ(chain.leaf.Size(), FreshSize(chain.leaf));
        EXPECT_EQ(chain.parent.Size(), FreshSize(chain.parent));
        // Makes sure the case really changes the leaf's size. Otherwise a stale cache would pass
        // the comparisons above.
        EXPECT_NE(chain.leaf.Size(), before);
        // The local position is measured from an anchor placed by the parent's size.
        const Node& parent = *chain.leaf.Parent();
        const RectTransform& rect = *chain.leaf.Rect();
        const Vec2 parentSize = FreshSize(parent);
        // The point between the anchors that the pivot picks out, as a fraction of the parent.
        // Subtracting the parent's pivot turns it into an offset from the parent's origin, to
        // which the anchored position is added.
        const Vec2 anchor = rect.anchorMin + (rect.anchorMax - rect.anchorMin).Scaled(rect.pivot);
        const Vec2 reference = -parent.Rect()->pivot.Scaled(parentSize) + anchor.Scaled(parentSize);
        ExpectNear(chain.leaf.LocalPosition(), reference + rect.anchoredPosition);
    }
}

TEST(Node, MovingNodesKeepsSizesCachedAndACloneSizesItselfWhereItLands) {
    StretchChain chain;
    chain.ReadAll();
    // A count shared by all nodes, read through the class. Position, rotation, scale and sibling
    // order leave sizes alone, so none of the calls below may raise it.
    const std::uint64_t layout = Node::LayoutChanges();
    chain.leaf.SetLocalPosition({3, 4});
    chain.leaf.SetAnchoredPosition({1, 2});
    chain.parent.SetPosition({500, 600});
    chain.leaf.SetLocalRotation(30);
    chain.leaf.SetLocalScale(2);
    chain.leaf.SetAsFirstSibling();
    EXPECT_EQ(Node::LayoutChanges(), layout) << "a move must not throw away every cached size";

    // The copy lands under a smaller parent, so its leaf must come out at 450 x 394, while the
    // source's leaf stays at 970 x 1854. A size carried over from the source would be wrong here.
    Node& copy = chain.other.AddChild(Clone(chain.parent));
    EXPECT_EQ(copy.Child(0)->Size(), FreshSize(*copy.Child(0)));
    EXPECT_NE(copy.Child(0)->Size(), chain.leaf.Size());
}
