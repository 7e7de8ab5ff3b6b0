// The per-frame component walk and the node transform cache: what a callback may
// do to the tree while the walk runs, and matrices that stay right when only some
// of a node's transform changes between reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Clone.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Logs its name each update and runs an optional action the first time.
class Probe final : public Cloneable<Probe> {
  public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    bool WantsUpdate() const override { return true; }
    void Update(const FrameTime&) override {
        log_.push_back(name_);
        if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

Probe& AddProbe(Node& parent, const std::string& name, std::vector<std::string>& log) {
    return parent.CreateChild(name).AddComponent<Probe>(log, name);
}

void ExpectSameMatrix(const Affine& actual, const Affine& expected) {
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.c, expected.c, 1e-5f);
    EXPECT_NEAR(actual.d, expected.d, 1e-5f);
    EXPECT_NEAR(actual.tx, expected.tx, 1e-3f);
    EXPECT_NEAR(actual.ty, expected.ty, 1e-3f);
}

}  // namespace

TEST(SceneUpdate, CallbacksThatChangeTheTreeMidWalk) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> act;  // run by "a", before "b" and "c" update
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    const std::vector<Case> cases = {
        {"deleted at once",
         [](Scene& s) { s.Find("b")->Detach().reset(); },
         {"a", "c"},
         {"a", "c"}},
        {"subtree deleted at once",
         [](Scene& s) { s.Find("c")->Detach().reset(); },
         {"a", "b"},
         {"a", "b"}},
        {"destroyed", [](Scene& s) { s.Find("b")->Destroy(); }, {"a", "c"}, {"a", "c"}},
        {"hidden", [](Scene& s) { s.Find("b")->SetActive(false); }, {"a", "c"}, {"a", "c"}},
        {"component removed",
         [](Scene& s) { s.Find("b")->RemoveComponent<Probe>(); },
         {"a", "c"},
         {"a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        std::vector<std::string> log;
        Probe& a = AddProbe(scene.Root(), "a", log);
        AddProbe(scene.Root(), "b", log);
        AddProbe(scene.Root(), "c", log);
        AddProbe(*scene.Find("c"), "c1", log);
        a.action = [&] { c.act(scene); };

        scene.Update({});
        scene.EndFrame();
        // "c1" is under "c": it runs whenever "c" does.
        std::vector<std::string> expected = c.firstFrame;
        if (scene.Find("c")) expected.push_back("c1");
        EXPECT_EQ(log, expected);

        log.clear();
        scene.Update({});
        expected = c.secondFrame;
        if (scene.Find("c")) expected.push_back("c1");
        EXPECT_EQ(log, expected);
    }
}

TEST(SceneUpdate, NodesMadeMidWalkWaitAFrameEvenAtADeletedNodesAddress) {
    Scene scene;
    std::vector<std::string> log;
    Probe& a = AddProbe(scene.Root(), "a", log);
    AddProbe(scene.Root(), "b", log);
    a.action = [&] {
        // Delete "b" and make new nodes at once: one may reuse b's memory.
        scene.Find("b")->Detach().reset();
        for (int i = 0; i < 4; ++i) AddProbe(scene.Root(), "new", log);
    };
    scene.Update({});
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    scene.Update({});
    EXPECT_EQ(log, (std::vector<std::string>{"a", "new", "new", "new", "new"}));
}

// The walk skips subtrees with nothing that updates; the counts behind that must
// follow every way a component or a subtree comes and goes.
TEST(SceneUpdate, SubtreesWithoutUpdatesAreSkippedAndTheCountsFollowEveryChange) {
    Scene scene;
    std::vector<std::string> log;
    Node& layer = scene.Root().CreateChild("layer");
    Node& quiet = scene.Root().CreateChild("quiet");
    for (int i = 0; i < 3; ++i) quiet.CreateChild("plain").CreateChild("leaf");
    EXPECT_EQ(quiet.UpdatingComponentsBelow(), 0);

    Node& holder = layer.CreateChild("holder");
    AddProbe(holder, "a", log);
    AddProbe(holder, "b", log);
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 2);
    EXPECT_EQ(scene.Root().UpdatingComponentsBelow(), 2);

    // Moved under a quiet subtree, it is found there.
    holder.SetParent(*quiet.Child(1), true);
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 0);
    EXPECT_EQ(quiet.UpdatingComponentsBelow(), 2);
    scene.Update({});
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // A copy counts its own; a removed component and a detached subtree no more.
    Node& copy = layer.AddChild(Clone(holder));
    EXPECT_EQ(copy.UpdatingComponentsBelow(), 2);
    EXPECT_EQ(scene.Root().UpdatingComponentsBelow(), 4);
    holder.Find("a")->RemoveComponent<Probe>();
    EXPECT_EQ(quiet.UpdatingComponentsBelow(), 1);
    std::unique_ptr<Node> taken = holder.Detach();
    EXPECT_EQ(quiet.UpdatingComponentsBelow(), 0);
    EXPECT_EQ(taken->UpdatingComponentsBelow(), 1);
    copy.MoveChildrenTo(quiet, [](const Node& child) { return child.Name() == "b"; });
    EXPECT_EQ(copy.UpdatingComponentsBelow(), 1);
    EXPECT_EQ(quiet.UpdatingComponentsBelow(), 1);
    EXPECT_EQ(scene.Root().UpdatingComponentsBelow(), 2);
    log.clear();
    scene.Update({});
    // The copy's a under the layer, then its b now under the quiet subtree.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Deleting at the end of the frame takes its count along.
    quiet.Destroy();
    scene.EndFrame();
    EXPECT_EQ(scene.Root().UpdatingComponentsBelow(), 1);
}

TEST(NodeTransform, MatrixStaysRightWhenOnlySomePartsChange) {
    // Each step changes one part; the cached matrix must equal a fresh node's.
    Scene scene;
    Node& parent = scene.Root().CreateChild("parent");
    parent.SetLocalPosition({50, 60});
    parent.SetLocalRotation(30);
    Node& node = parent.CreateChild("node");
    const std::vector<std::function<void(Node&)>> steps = {
        [](Node& n) {
            n.SetLocalPosition({10, 20});
        },
        [](Node& n) { n.SetLocalRotation(45); },
        [](Node& n) {
            n.SetLocalPosition({-30, 5});
        },
        [](Node& n) {
            n.SetLocalScale({2.0f, 0.5f});
        },
        [](Node& n) {
            n.SetLocalEuler({60, 0, 45});
        },
        [](Node& n) {
            n.SetLocalPosition({0, 0});
        },
        [](Node& n) {
            n.SetLocalEuler({0, 0, 0});
        },
        [](Node& n) { n.SetParent(n.Root()->CreateChild("other")); },
        [](Node& n) {
            n.SetLocalPosition({7, 7});
        },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i](node);
        Node fresh("fresh");
        fresh.SetLocalPosition(node.LocalPosition());
        fresh.SetLocalEuler(node.LocalEuler());
        fresh.SetLocalScale(node.LocalScale());
        ExpectSameMatrix(node.LocalMatrix(), fresh.LocalMatrix());
        ExpectSameMatrix(node.WorldMatrix(), node.Parent()->WorldMatrix() * fresh.LocalMatrix());
    }
}

TEST(NodeTransform, SiblingMovesKeepTheOthersInOrder) {
    struct Case {
        const char* node;
        int index;  // -1: SetAsLastSibling
        const char* order;
    };
    const Case cases[] = {
        {"b", 3, "acdb"},  {"d", 0, "dabc"},  {"c", 1, "acbd"},  {"a", 99, "bcda"},
        {"c", -5, "cabd"}, {"b", -1, "acdb"}, {"d", -1, "abcd"}, {"b", 1, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " to " + std::to_string(c.index));
        Scene scene;
        for (const char* name : {"a", "b", "c", "d"}) scene.Root().CreateChild(name);
        Node& node = *scene.Find(c.node);
        if (c.index == -1) {
            node.SetAsLastSibling();
        } else {
            node.SetSiblingIndex(c.index);
        }
        std::string order;
        for (const auto& child : scene.Root().Children()) order += child->Name();
        EXPECT_EQ(order, c.order);
    }
}
