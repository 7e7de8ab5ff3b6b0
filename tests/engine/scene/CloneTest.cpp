/*
 * Builds small node trees, deep copies them with Clone and compares the copy with its source. The
 * components defined here are probes: Counter opts into copying through Cloneable and records the
 * node it was attached to, while NotCopyable derives from Component alone and must be dropped.
 * Clone hands back an owning pointer to a root that has no parent, so the caller decides where the
 * copy goes.
 */
#include "engine/scene/Clone.h"

#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

class Counter final : public Cloneable<Counter> {
  public:
    int value = 0;
    const Node* attachedTo = nullptr;
    // Records the node at attach time, so a copied Counter has to name the copy's node. A pointer
    // merely copied over would still name the source.
    void OnAttach() override { attachedTo = &GetNode(); }
};

class NotCopyable final : public Component {};

TEST(Clone, CopiesTheWholeSubtreeWithTransformsActivityAndComponents) {
    Node source("boat");
    source.SetLocalPosition({1, 2});
    source.SetLocalEuler({-60, 0, 15});
    source.SetLocalScale(Vec2{2, 3});
    source.AddComponent<Image>().color = {1, 0, 0, 0.5f};
    source.AddComponent<Counter>().value = 7;
    Node& panel = source.CreateChild("panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({-10, -20});
    panel.SetActive(false);
    panel.AddComponent<Text>().SetText("hello");

    const std::unique_ptr<Node> copy = Clone(source);
    EXPECT_EQ(copy->Name(), "boat");
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->LocalPosition(), (Vec2{1, 2}));
    EXPECT_EQ(copy->LocalEuler(), (Vec3{-60, 0, 15}));
    EXPECT_EQ(copy->LocalScale(), (Vec2{2, 3}));
    EXPECT_EQ(copy->GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(&copy->GetComponent<Image>()->GetNode(), copy.get());
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(copy->GetComponent<Counter>()->attachedTo, copy.get());

    Node* panelCopy = copy->Find("panel");
    ASSERT_NE(panelCopy, nullptr);
    EXPECT_NE(panelCopy, &panel);
    EXPECT_EQ(panelCopy->Parent(), copy.get());
    EXPECT_FALSE(panelCopy->IsActiveSelf());
    EXPECT_EQ(panelCopy->SizeDelta(), (Vec2{-10, -20}));
    EXPECT_EQ(panelCopy->GetComponent<Text>()->text, "hello");

    // The copy is independent of its source.
    copy->GetComponent<Counter>()->value = 1;
    EXPECT_EQ(source.GetComponent<Counter>()->value, 7);
}

TEST(Clone, PointsInsideReferencesAtTheCopiesAndKeepsOutsideOnes) {
    Node outside("outside");
    Node source("bar");
    Node& fill = source.CreateChild("fill");
    // This handle leads to a node inside the cloned subtree, so the copied slider must lead to the
    // copy's own "fill". The handle to "outside" below has no counterpart in the copy and stays as
    // it is.
    source.AddComponent<Slider>().fill = fill.Handle();
    Node& second = source.CreateChild("second");
    second.AddComponent<Slider>().fill = outside.Handle();

    const std::unique_ptr<Node> copy = Clone(source);
    EXPECT_EQ(copy->GetComponent<Slider>()->fill.Get(), copy->Find("fill"));
    EXPECT_EQ(copy->Find("second")->GetComponent<Slider>()->fill.Get(), &outside);
}

TEST(Clone, LeavesOutDestroyedChildrenAndComponentsThatCannotCopy) {
    Scene scene;
    Node& source = scene.Root().CreateChild("fish");
    source.AddComponent<NotCopyable>();
    source.AddComponent<Counter>();
    // Destroy is deferred and no frame ends in this test, so Clone still meets the marked child
    // and has to skip it itself.
    source.CreateChild("gone").Destroy();
    source.CreateChild("kept");

    const std::unique_ptr<Node> copy = Clone(source);
    EXPECT_EQ(copy->ChildCount(), 1u);
    EXPECT_EQ(copy->Child(0)->Name(), "kept");
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Counter>(), nullptr);
}

}  // namespace
}  // namespace engine
