/*
 * Steps a PhysicsWorld over small scenes of circle and box colliders and checks which enter and
 * exit events it raises, in what order, and which contacts it keeps. Nodes built by the fixture
 * carry a Recorder that writes to one shared log; a frame steps the world and then lets the scene
 * delete destroyed nodes, and taking the log empties it, so a check sees only the events since the
 * last one. Further tests try the shape overlap function on its own and compare a crowded scene
 * with a test of every pair.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Records every event its node hears, as "enter:<other node>" / "exit:<other node>".
class Recorder final : public Cloneable<Recorder>, public TriggerListener {
  public:
    // Has to be set after the component is added or cloned and before the next step, since the
    // handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider&, Collider& other) override {
        log->push_back(GetNode().Name() + " enter:" + other.GetNode().Name());
    }
    void OnTriggerExit(Collider&, Collider& other) override {
        log->push_back(GetNode().Name() + " exit:" + other.GetNode().Name());
    }
};

class PhysicsWorldTest : public ::testing::Test {
  protected:
    // Only these two tag pairs are switched on to begin with; tests that need fish to touch each
    // other add that pair themselves.
    PhysicsWorldTest() : world(scene) {
        world.SetTagsTouch("Fish", "Gestures");
        world.SetTagsTouch("Fish", "FishDestroy");
    }

    // The order of calls to Circle and Box shows up in the expected logs: of two touching
    // colliders, the one attached first hears first.
    Node& Circle(const std::string& name, const std::string& tag, Vec2 at, float radius) {
        Node& node = scene.Root().CreateChild(name);
        node.SetPosition(at);
        auto& collider = node.AddComponent<CircleCollider>();
        collider.SetTag(tag);
        collider.radius = radius;
        node.AddComponent<Recorder>().log = &log;
        return node;
    }
    Node& Box(const std::string& name, const std::string& tag, Vec2 at, Vec2 size) {
        Node& node = scene.Root().CreateChild(name);
        node.SetPosition(at);
        auto& collider = node.AddComponent<BoxCollider>();
        collider.SetTag(tag);
        // Here size is the full width and height, unlike the half extents that ShapeInWorld::Box
        // takes in the shape cases below.
        collider.size = size;
        node.AddComponent<Recorder>().log = &log;
        return node;
    }
    // One frame: physics, then the deferred deletions.
    void Frame() {
        world.Step();
        scene.EndFrame();
    }
    // Empties the log but leaves the same vector in place, so the pointers held by the Recorders
    // stay valid.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Declared before world, which is built on it and so must also be destroyed first.
    Scene scene;
    PhysicsWorld world;
    std::vector<std::string> log;
};

// Constructing the world on a scene is enough to register it there.
TEST_F(PhysicsWorldTest, IsTheScenesService) {
    EXPECT_EQ(scene.GetService<PhysicsWorld>(), &world);
}

TEST_F(PhysicsWorldTest, OverlapRaisesOneEnterOnBothSidesWhileItLasts) {
    Circle("fish", "Fish", {100, 100}, 20);
    Node& trail = Circle("trail", "Gestures", {500, 500}, 10);
    Frame();
    EXPECT_TRUE(TakeLog().empty());

    trail.SetPosition({110, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish"}));
    // The centres drift from 10 to 14 apart, well within 20 + 10, so the contact lasts and must
    // stay quiet.
    for (int i = 0; i < 5; ++i) {
        trail.SetPosition({110.0f + static_cast<float>(i), 100});
        Frame();
    }
    EXPECT_TRUE(TakeLog().empty());
    // A touching pair is one contact, though both sides hear of it.
    EXPECT_EQ(world.ContactCount(), 1u);
}

TEST_F(PhysicsWorldTest, LeavingRaisesExitAndComingBackRaisesEnterAgain) {
    Circle("fish", "Fish", {100, 100}, 20);
    Node& trail = Circle("trail", "Gestures", {110, 100}, 10);
    Frame();
    trail.SetPosition({400, 100});
    Frame();
    trail.SetPosition({100, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish",
                                                   "fish exit:trail", "trail exit:fish",
                                                   "fish enter:trail", "trail enter:fish"}));
}

TEST_F(PhysicsWorldTest, BothCollidersMayMove) {
    Node& fish = Circle("fish", "Fish", {0, 0}, 10);
    Node& trail = Circle("trail", "Gestures", {100, 0}, 10);
    // The centres are 100 - 10i apart, so the circles meet at i = 8, where 20 equals the sum of
    // the radii, and still overlap at i = 9. That makes one enter in all.
    for (int i = 0; i < 10; ++i) {
        fish.SetPosition({static_cast<float>(i) * 5.0f, 0});
        trail.SetPosition({100.0f - static_cast<float>(i) * 5.0f, 0});
        Frame();
    }
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish"}));
}

TEST_F(PhysicsWorldTest, OnlyTagPairsSwitchedOnAreTested) {
    Circle("a", "Fish", {100, 100}, 20);
    Circle("b", "Fish", {100, 100}, 20);
    Circle("boss", "Boss", {100, 100}, 20);
    Circle("untagged", "", {100, 100}, 20);
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(world.DoTagsTouch("Fish", "Fish"));
    // The pair was switched on as Fish, Gestures; asking in the other order must give the same
    // answer.
    EXPECT_TRUE(world.DoTagsTouch("Gestures", "Fish"));

    // Nothing moves after this, so the enter comes purely from the changed rule, picked up at the
    // next step.
    world.SetTagsTouch("Fish", "Fish");
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter:b", "b enter:a"}));
}

TEST_F(PhysicsWorldTest, SwitchedOffHiddenOrDestroyedCollidersRaiseNothing) {
    Node& off = Circle("off", "Fish", {100, 100}, 20);
    off.GetComponent<Collider>()->enabled = false;
    Node& hiddenParent = scene.Root().CreateChild("layer");
    hiddenParent.SetActive(false);
    Node& hidden = Circle("hidden", "Fish", {100, 100}, 20);
    // The node itself stays active; only its parent hides it.
    hidden.SetParent(hiddenParent);
    Node& doomed = Circle("doomed", "Fish", {100, 100}, 20);
    // Destroy only marks the node, and deletion waits for EndFrame, so Step still meets this
    // collider and has to pass over it.
    doomed.Destroy();
    Circle("trail", "Gestures", {100, 100}, 10);
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(PhysicsWorldTest, SwitchingOffDropsTheContactSilentlyAndOnAgainIsANewEnter) {
    Node& fish = Circle("fish", "Fish", {100, 100}, 20);
    Circle("trail", "Gestures", {100, 100}, 10);
    Frame();
    TakeLog();
    // The circles still overlap. The contact is dropped without an exit, so a handler cannot count
    // on every enter being followed by one.
    fish.GetComponent<Collider>()->enabled = false;
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(world.ContactCount(), 0u);

    fish.GetComponent<Collider>()->enabled = true;
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish"}));

    fish.SetActive(false);
    // This frame lets the world drop the contact while the node is hidden; the next one then finds
    // a new overlap.
    Frame();
    fish.SetActive(true);
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish"}));
}

TEST_F(PhysicsWorldTest, DestroyingANodeInsideAnEnterHandlerIsSafe) {
    // The trail hits three fish in one step; the first fish's handler destroys
    // itself and the second fish, and removes the third fish's collider.
    Node& a = Circle("a", "Fish", {100, 100}, 20);
    Node& b = Circle("b", "Fish", {100, 100}, 20);
    Node& c = Circle("c", "Fish", {100, 100}, 20);
    // onEnter runs ahead of the node's Recorder. That is why the log stays empty even for a: by
    // the time its own listener would be called, the node is already marked as destroyed.
    a.GetComponent<Collider>()->onEnter = [&](Collider& self, Collider&) {
        self.GetNode().Destroy();
        b.Destroy();
        c.RemoveComponent<CircleCollider>();
    };
    Circle("trail", "Gestures", {100, 100}, 10);
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{}));
    // EndFrame deleted a and b; c lost only its collider and stays in the tree.
    EXPECT_EQ(scene.Root().ChildCount(), 2u);  // c and the trail
    Frame();
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(PhysicsWorldTest, HandlerDeletingTheOtherNodeAtOnceIsSafe) {
    // Colliders attached first hear first, so the trail's callback runs first.
    Node& trail = Circle("trail", "Gestures", {100, 100}, 10);
    Node& fish = Circle("fish", "Fish", {100, 100}, 20);
    trail.GetComponent<Collider>()->onEnter = [&](Collider&, Collider&) {
        // The collider references passed to this handler include one on the fish, which dangles
        // from here on. The world must not touch it once the callback returns.
        fish.Detach().reset();  // gone now, not at the end of the frame
    };
    Frame();
    EXPECT_TRUE(TakeLog().empty());  // the trail's listener and the fish are skipped
    Frame();
    EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(PhysicsWorldTest, ExitIsRaisedWhenAHandlerMovesANodeAway) {
    Node& fish = Circle("fish", "Fish", {100, 100}, 20);
    Circle("trail", "Gestures", {100, 100}, 10);
    // The enter being raised still reaches both sides after the move. The new position counts from
    // the next step, which raises the exit.
    fish.GetComponent<Collider>()->onEnter = [&](Collider&, Collider&) {
        fish.SetPosition({900, 900});
    };
    Frame();
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish enter:trail", "trail enter:fish",
                                                   "fish exit:trail", "trail exit:fish"}));
}

TEST_F(PhysicsWorldTest, CollidersAddedInAHandlerJoinAtTheNextStep) {
    Circle("fish", "Fish", {100, 100}, 20);
    Node& trail = Circle("trail", "Gestures", {100, 100}, 10);
    trail.GetComponent<Collider>()->onEnter = [&](Collider&, Collider& other) {
        // The name check keeps the trail's later contact with "second" from spawning yet another
        // fish on the following step.
        if (other.GetNode().Name() == "fish") Circle("second", "Fish", {100, 100}, 20);
    };
    Frame();
    // Only the fish and the trail are logged: "second" already overlaps the trail but was added in
    // the middle of the step.
    EXPECT_EQ(TakeLog().size(), 2u);
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"trail enter:second", "second enter:trail"}));
}

TEST_F(PhysicsWorldTest, ClonedCollidersGetTheirOwnContacts) {
    Node& fish = Circle("fish", "Fish", {100, 100}, 20);
    Circle("trail", "Gestures", {100, 100}, 10);
    Frame();
    TakeLog();
    // The fish is in contact when it is copied. The copy must not inherit that contact, and the
    // fish's own must not be raised again.
    Node& copy = scene.Root().AddChild(Clone(fish));
    copy.SetName("copy");
    copy.GetComponent<Recorder>()->log = &log;
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"trail enter:copy", "copy enter:trail"}));
    EXPECT_EQ(copy.GetComponent<Collider>()->Tag(), "Fish");
    EXPECT_NE(copy.GetComponent<Collider>()->Id(), fish.GetComponent<Collider>()->Id());
}

TEST_F(PhysicsWorldTest, CollidersOfOtherScenesAreIgnored) {
    Scene other;
    Node& stranger = other.Root().CreateChild("stranger");
    stranger.SetPosition({100, 100});
    // The stranger has no Recorder, but a hit would still show up in the trail's log.
    stranger.AddComponent<CircleCollider>().SetTag("Fish");
    Circle("trail", "Gestures", {100, 100}, 10);
    Frame();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PhysicsWorldTest, SizesFollowTheWorldScale) {
    Node& layer = scene.Root().CreateChild("layer");
    Node& fish = Circle("fish", "Fish", {100, 100}, 10);
    fish.SetParent(layer);
    // The scale differs by axis, and along x the factor 2 must apply: a reach of 20 + 1 covers the
    // distance of 15, while the y factor would give only 5 + 1.
    layer.SetLocalScale(Vec2{2.0f, 0.5f});
    // SetPosition takes world units. Scaling the parent would otherwise carry the fish from (100,
    // 100) to (200, 50).
    fish.SetPosition({100, 100});
    Circle("trail", "Gestures", {115, 100}, 1);  // 15 away: inside 10 x 2 + 1 ...
    Frame();
    EXPECT_EQ(TakeLog().size(), 2u);
    layer.SetLocalScale(1.0f);
    // Put back once more, so the exit comes from the smaller size alone: 15 is now more than 11.
    fish.SetPosition({100, 100});
    Frame();  // ... outside 10 + 1
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"fish exit:trail", "trail exit:fish"}));
}

TEST_F(PhysicsWorldTest, OffsetMovesTheShapeInLocalUnits) {
    Node& fish = Circle("fish", "Fish", {100, 100}, 5);
    fish.GetComponent<Collider>()->offset = {50, 0};
    fish.SetLocalRotation(90.0f);  // the offset now points up
    // This is (100, 100) + (0, 50). Without the turn the shape would sit at (150, 100), about 71
    // away, against radii of 5 + 1.
    Circle("trail", "Gestures", {100, 150}, 1);
    Frame();
    EXPECT_EQ(TakeLog().size(), 2u);
}

TEST_F(PhysicsWorldTest, OverlapPointFindsLiveCollidersOfTouchingTags) {
    Node& fish = Circle("fish", "Fish", {100, 100}, 20);
    Circle("far", "Fish", {500, 100}, 20);
    // No frame has run, so the query looks at the colliders as they stand rather than at recorded
    // contacts. The tag is matched through the touch rules: asking as "Gestures" finds a "Fish".
    EXPECT_EQ(world.OverlapPoint({105, 100}, "Gestures"),
              std::vector<Collider*>{fish.GetComponent<Collider>()});
    EXPECT_TRUE(world.OverlapPoint({105, 100}, "Boss").empty());
    fish.SetActive(false);
    EXPECT_TRUE(world.OverlapPoint({105, 100}).empty());
}

// --- shapes --------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    ShapeInWorld a;
    ShapeInWorld b;
    bool overlap;
};

// Box axes must be unit vectors, because the half extents are measured along them.
const Vec2 kX{1, 0}, kY{0, 1};
const float kR = 0.70710678f;  // cos 45

class ShapeOverlap : public ::testing::TestWithParam<ShapeCase> {};

// Each pair is tried both ways round, since the answer must not depend on the order of the
// arguments.
TEST_P(ShapeOverlap, MatchesGeometry) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeOverlap,
    ::testing::Values(ShapeCase{"circles apart", ShapeInWorld::Circle({0, 0}, 10),
                                ShapeInWorld::Circle({21, 0}, 10), false},
                      ShapeCase{"circles touching", ShapeInWorld::Circle({0, 0}, 10),
                                ShapeInWorld::Circle({20, 0}, 10), true},
                      ShapeCase{"circle inside circle", ShapeInWorld::Circle({0, 0}, 50),
                                ShapeInWorld::Circle({5, 5}, 1), true},
                      ShapeCase{"circle beside box", ShapeInWorld::Circle({0, 0}, 5),
                                ShapeInWorld::Box({16, 0}, kX, kY, {10, 10}), false},
                      ShapeCase{"circle on box edge", ShapeInWorld::Circle({0, 0}, 6),
                                ShapeInWorld::Box({16, 0}, kX, kY, {10, 10}), true},
                      // Near the corner: the bounding boxes overlap but the round edge misses.
                      ShapeCase{"circle off box corner", ShapeInWorld::Circle({0, 0}, 5),
                                ShapeInWorld::Box({14, 14}, kX, kY, {10, 10}), false},
                      ShapeCase{"circle inside box", ShapeInWorld::Circle({0, 0}, 1),
                                ShapeInWorld::Box({0, 0}, kX, kY, {100, 10}), true},
                      ShapeCase{"circle beside turned box", ShapeInWorld::Circle({0, 12}, 1),
                                ShapeInWorld::Box({0, 0}, {kR, kR}, {-kR, kR}, {10, 1}), false},
                      ShapeCase{"circle on turned box", ShapeInWorld::Circle({6, 6}, 1),
                                ShapeInWorld::Box({0, 0}, {kR, kR}, {-kR, kR}, {10, 1}), true},
                      ShapeCase{"boxes apart", ShapeInWorld::Box({0, 0}, kX, kY, {10, 10}),
                                ShapeInWorld::Box({25, 0}, kX, kY, {10, 10}), false},
                      ShapeCase{"boxes overlapping", ShapeInWorld::Box({0, 0}, kX, kY, {10, 10}),
                                ShapeInWorld::Box({15, 15}, kX, kY, {10, 10}), true},
                      // A diamond next to a square: the bounds overlap, the shapes do not.
                      ShapeCase{"turned box off square corner",
                                ShapeInWorld::Box({0, 0}, kX, kY, {10, 10}),
                                ShapeInWorld::Box({22, 22}, {kR, kR}, {-kR, kR}, {10, 10}), false}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) {
        // Test names may hold only letters, digits and underscores and must be unique, so each
        // case needs its own wording.
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(PhysicsWorldTest, BoxAgainstCircleOnNodes) {
    Node& exit = Box("exit", "FishDestroy", {540, 0}, {1080, 100});  // band along the bottom
    Node& fish = Circle("fish", "Fish", {300, 80}, 20);
    // The band's top edge is at y = 50 and the fish's lowest point at 80 - 20 = 60. Moved to 65,
    // it reaches down to 45 and overlaps.
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    fish.SetPosition({300, 65});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"exit enter:fish", "fish enter:exit"}));
    // Turned about its centre, the band covers x from 490 to 590, while the fish reaches only to
    // 320.
    exit.SetLocalRotation(90.0f);  // now a tall thin band: the fish is outside it
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"exit exit:fish", "fish exit:exit"}));
}

// --- many colliders --------------------------------------------------------------------

// The grid must find exactly what the plain double loop finds.
TEST_F(PhysicsWorldTest, GridFindsTheSameContactsAsTestingEveryPair) {
    // With fish touching fish there are 79800 fish pairs alone, enough to spread contacts over the
    // whole area.
    world.SetTagsTouch("Fish", "Fish");
    Random random(17);
    std::vector<Node*> fish;
    for (int i = 0; i < 400; ++i) {
        const Vec2 at{random.RangeFloat(0, 1080), random.RangeFloat(0, 1920)};
        fish.push_back(&Circle("f" + std::to_string(i), "Fish", at, random.RangeFloat(5, 60)));
    }
    for (int i = 0; i < 20; ++i) {
        const Vec2 at{random.RangeFloat(0, 1080), random.RangeFloat(0, 1920)};
        Box("exit" + std::to_string(i), "FishDestroy", at,
            {random.RangeFloat(10, 300), random.RangeFloat(10, 300)});
    }
    for (int i = 0; i < 3; ++i) {
        Circle("trail" + std::to_string(i), "Gestures",
               {random.RangeFloat(0, 1080), random.RangeFloat(0, 1920)}, 40);
    }
    // Nothing was destroyed, so the step runs without EndFrame.
    world.Step();

    std::size_t expected = 0;
    const auto& nodes = scene.Root().Children();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Starting at i + 1 takes each pair once, the way ContactCount counts it.
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            // Each child of the root was made by Circle or Box, so both pointers are set.
            const auto* a = nodes[i]->GetComponent<Collider>();
            const auto* b = nodes[j]->GetComponent<Collider>();
            if (!world.DoTagsTouch(a->Tag(), b->Tag()) || !a->Overlaps(*b)) continue;
            ++expected;
            EXPECT_TRUE(world.AreTouching(*a, *b)) << nodes[i]->Name() << " " << nodes[j]->Name();
        }
    }
    // Guards against passing with hardly any contacts to compare.
    EXPECT_GT(expected, 50u);
    // Every expected pair was found above, so an equal total means the grid reported no extra
    // ones.
    EXPECT_EQ(world.ContactCount(), expected);
}

}  // namespace
}  // namespace engine
