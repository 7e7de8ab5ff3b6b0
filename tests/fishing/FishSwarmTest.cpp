// The swarm on a bare scene: a fish layer, a trail circle and an exit band, stepped
// through the physics world as the game does.
#include "fishing/FishSwarm.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "fishing/Fish.h"

namespace fishing {
namespace {

using engine::Vec2;
constexpr float kFrame = 1.0f / 60.0f;

class FishSwarmTest : public testing::Test {
  protected:
    FishSwarmTest() {
        world.SetTagsTouch("Fish", "Gestures");
        world.SetTagsTouch("Fish", "FishDestroy");
        world.AddGatheredHook(life, [this] { swarm.Step(world); });
        swarm.onTouched = [this](Fish& fish) { touched.push_back(&fish); };
        swarm.onExit = [this](Fish& fish) { exited.push_back(&fish); };
        trail.SetPosition({2000, 2000});
        auto& circle = trail.AddComponent<engine::CircleCollider>();
        circle.SetTag("Gestures");
        circle.radius = 45;
        exit.SetPosition({1200, 900});
        auto& band = exit.AddComponent<engine::BoxCollider>();
        band.SetTag("FishDestroy");
        band.size = {100, 2000};
    }

    Fish& MakeFish(Vec2 at, float degrees, float speed) {
        engine::Node& node = layer.CreateChild("fish");
        node.SetLocalPosition(at);
        node.SetLocalRotation(degrees);
        Fish& fish = node.AddComponent<Fish>();
        fish.hitSize = {100, 40};
        fish.moveSpeed = speed;
        swarm.Add(fish);
        return fish;
    }
    void Frame() {
        swarm.BeginFrame(kFrame, false);
        world.Step();
    }

    engine::Scene scene;
    engine::PhysicsWorld world{scene};
    engine::Node& layer = scene.Root().CreateChild("fishContent");
    engine::Node& trail = scene.Root().CreateChild("trail");
    engine::Node& exit = scene.Root().CreateChild("exit");
    FishSwarm swarm;
    engine::LifeToken life;
    std::vector<Fish*> touched;
    std::vector<Fish*> exited;
};

TEST_F(FishSwarmTest, AStraightFishSwimsAlongItsHeadingFromTheFrameAfterItJoins) {
    swarm.BeginFrame(kFrame, false);
    Fish& fish = MakeFish({100, 500}, 90.0f, 1.0f);  // joins mid-frame
    world.Step();
    EXPECT_EQ(fish.GetNode().LocalPosition(), (Vec2{100, 500}));
    Frame();
    Frame();
    const Vec2 at = fish.GetNode().LocalPosition();
    EXPECT_NEAR(at.x, 100.0f, 1e-3f);
    EXPECT_NEAR(at.y, 500.0f + 2.0f * kFrame * kCanvasUnitsPerSeaUnit, 1e-3f);

    // Moved by someone else: it swims on from there.
    fish.GetNode().SetLocalPosition({300, 300});
    Frame();
    EXPECT_NEAR(fish.GetNode().LocalPosition().y, 300.0f + kFrame * kCanvasUnitsPerSeaUnit, 1e-3f);
}

TEST_F(FishSwarmTest, TheTrailTouchesAFishOnceUntilItLeavesAndComesBack) {
    Fish& fish = MakeFish({500, 500}, 0.0f, 0.0f);
    Frame();
    EXPECT_TRUE(touched.empty());
    trail.SetPosition({540, 510});  // over the fish's box
    Frame();
    Frame();
    EXPECT_EQ(touched, std::vector<Fish*>{&fish});
    trail.SetPosition({500, 600});  // just off its box (20 high), inside its circle
    Frame();
    trail.SetPosition({500, 500});
    Frame();
    EXPECT_EQ(touched.size(), 2u);

    // Caught, it still gets touched on its way to the barrel.
    swarm.Caught(fish);
    EXPECT_EQ(swarm.FlyingCount(), 1u);
    Frame();
    EXPECT_EQ(touched.size(), 2u);  // still the same contact
    trail.SetPosition({2000, 2000});
    Frame();
    trail.SetPosition({500, 500});
    Frame();
    EXPECT_EQ(touched.size(), 3u);
    fish.GetNode().SetActive(false);  // landed and back in the pool
    Frame();
    EXPECT_EQ(swarm.FlyingCount(), 0u);
}

TEST_F(FishSwarmTest, AFlyerInATurnedScaledLayerIsTouchedAtTheCornerOfItsBox) {
    layer.SetLocalScale({2.0f, 2.0f});
    layer.SetLocalRotation(30.0f);
    layer.SetPosition({300, 300});
    Fish& fish = MakeFish({100, 50}, 20.0f, 0.0f);
    fish.GetNode().SetLocalScale({1.5f, 1.5f});
    swarm.Caught(fish);
    const engine::Affine& matrix = fish.GetNode().WorldMatrix();
    const Vec2 center = matrix.Apply({0, 0});
    const Vec2 corner = matrix.Apply({50, 20});
    const Vec2 out = (corner - center) * (1.0f / Vec2::Distance(corner, center));
    // Just reaching the far corner, then just short of it.
    trail.SetPosition(corner + out * 44.0f);
    Frame();
    EXPECT_EQ(touched, std::vector<Fish*>{&fish});
    trail.SetPosition(corner + out * 46.0f);
    Frame();
    trail.SetPosition(corner + out * 44.0f);
    Frame();
    EXPECT_EQ(touched.size(), 2u);
    // A hidden layer hides its flyers from the trail.
    layer.SetActive(false);
    trail.SetPosition({2000, 2000});
    Frame();
    trail.SetPosition(corner + out * 44.0f);
    Frame();
    EXPECT_EQ(touched.size(), 2u);
}

// A layer stretched more along one axis than the other: the flyer's reach must
// still cover the far corner of its slanted box.
TEST_F(FishSwarmTest, AFlyerInAStretchedLayerIsTouchedAtTheCornerOfItsBox) {
    layer.SetLocalScale({3.0f, 0.5f});
    layer.SetLocalRotation(-40.0f);
    layer.SetPosition({500, 900});
    Fish& fish = MakeFish({30, -60}, 65.0f, 0.0f);
    fish.GetNode().SetLocalScale({1.2f, 0.8f});
    swarm.Caught(fish);
    const engine::Affine& matrix = fish.GetNode().WorldMatrix();
    Vec2 corner = matrix.Apply({-50, -20});
    for (const Vec2 local : {Vec2{50, 20}, Vec2{50, -20}, Vec2{-50, 20}}) {
        const Vec2 other = matrix.Apply(local);
        if (Vec2::Distance(other, matrix.Apply({0, 0})) >
            Vec2::Distance(corner, matrix.Apply({0, 0}))) {
            corner = other;
        }
    }
    const Vec2 center = matrix.Apply({0, 0});
    const Vec2 out = (corner - center) * (1.0f / Vec2::Distance(corner, center));
    trail.SetPosition(corner + out * 44.0f);
    Frame();
    EXPECT_EQ(touched, std::vector<Fish*>{&fish});
}

TEST_F(FishSwarmTest, ASwitchedOffTrailTouchesNothingAndTouchingAgainIsNew) {
    MakeFish({500, 500}, 0.0f, 0.0f);
    trail.SetPosition({500, 500});
    Frame();
    trail.GetComponent<engine::Collider>()->enabled = false;
    Frame();
    EXPECT_EQ(touched.size(), 1u);
    trail.GetComponent<engine::Collider>()->enabled = true;
    Frame();
    EXPECT_EQ(touched.size(), 2u);
}

TEST_F(FishSwarmTest, AFishReachingAnExitIsReportedAndHiddenFishLeave) {
    Fish& fish = MakeFish({1100, 900}, 0.0f, 1.0f);  // 50 + 50 short of the band
    Fish& hidden = MakeFish({100, 100}, 0.0f, 1.0f);
    hidden.GetNode().SetActive(false);
    for (int i = 0; i < 60 && exited.empty(); ++i) Frame();
    EXPECT_EQ(exited, std::vector<Fish*>{&fish});
    EXPECT_EQ(swarm.SwimmingCount(), 1u);
}

TEST_F(FishSwarmTest, AShoalFishWalksItsPathByDistanceAndEndsAtItsEnd) {
    Fish& fish = MakeFish({0, 0}, 0.0f, 1.0f);
    // Onto the line first (30 long), then 90 along it: 120 in 2 s.
    const std::vector<Vec2> path{{0, 30}, {30, 30}, {60, 30}, {90, 30}};
    swarm.SetPath(fish, path, {90, 30}, 2.0f);
    for (int i = 0; i < 60; ++i) Frame();
    const Vec2 half = fish.GetNode().LocalPosition();
    EXPECT_NEAR(half.x, 30.0f, 0.05f);
    EXPECT_NEAR(half.y, 30.0f, 0.05f);
    EXPECT_NEAR(fish.GetNode().LocalRotation(), 0.0f, 0.01f);  // facing its end
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_EQ(fish.GetNode().LocalPosition(), (Vec2{90, 30}));
    EXPECT_EQ(swarm.SwimmingCount(), 0u);
}

// The sea is ruled clear of exits from wherever the exits are: an exit in the middle
// of the sea, one at a slant, and none at all must each be honoured.
TEST_F(FishSwarmTest, ExitsAnywhereAreReachedWhateverTheirLayout) {
    exit.GetComponent<engine::Collider>()->enabled = false;
    std::vector<engine::Node*> exits;
    const auto addExit = [&](Vec2 at, Vec2 size, float degrees) {
        engine::Node& node = scene.Root().CreateChild("exit" + std::to_string(exits.size()));
        node.SetPosition(at);
        node.SetLocalRotation(degrees);
        auto& box = node.AddComponent<engine::BoxCollider>();
        box.SetTag("FishDestroy");
        box.size = size;
        exits.push_back(&node);
    };
    // Bands around a 1080 x 1920 sea, a small box in its middle and a turned one.
    addExit({-50, 960}, {100, 2120}, 0.0f);
    addExit({1130, 960}, {100, 2120}, 0.0f);
    addExit({540, -50}, {1280, 100}, 0.0f);
    addExit({540, 1970}, {1280, 100}, 0.0f);
    addExit({540, 960}, {40, 40}, 0.0f);
    addExit({800, 1500}, {40, 40}, 45.0f);

    struct Case {
        Vec2 from;
        float degrees;
        bool exits;
    };
    const std::vector<Case> cases{
        {{400, 960}, 0.0f, true},    // swims into the middle box
        {{800, 1350}, 90.0f, true},  // up into the turned box's lower corner
        {{700, 1430}, 0.0f, false},  // passes under that corner, within its bounds
        {{120, 300}, 180.0f, true},  // out through the left band
        {{300, 80}, 0.0f, false},    // along the bottom band, just clear of it
        {{300, 600}, 0.0f, false},   // crosses open sea
    };
    std::vector<Fish*> fish;
    for (const Case& c : cases) fish.push_back(&MakeFish(c.from, c.degrees, 0.4f));
    // 0.4 sea units a second for 2 s: 86 canvas units.
    for (int i = 0; i < 120; ++i) Frame();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const bool reported = std::find(exited.begin(), exited.end(), fish[i]) != exited.end();
        EXPECT_EQ(reported, cases[i].exits) << "case " << i;
    }

    // With no exit at all no fish is reported, and the trail still touches.
    exited.clear();
    for (engine::Node* node : exits) node->GetComponent<engine::Collider>()->enabled = false;
    Fish& inMiddle = MakeFish({540, 960}, 0.0f, 0.0f);
    trail.SetPosition({540, 960});
    Frame();
    EXPECT_TRUE(exited.empty());
    EXPECT_NE(std::find(touched.begin(), touched.end(), &inMiddle), touched.end());
}

// Shoal fish in every direction, more than are turned in one go, some of them
// ending their crossing (and leaving the swarm) among the others: each one faces
// its own end point.
TEST_F(FishSwarmTest, EveryShoalFishFacesItsOwnEndWhileOthersFinishAmongThem) {
    struct Swimming {
        Fish* fish;
        Vec2 faceTo;
        bool ends;
    };
    std::vector<Swimming> fish;
    const Vec2 centre{500, 900};
    for (int i = 0; i < 41; ++i) {
        // Every 15 degrees, the axes and diagonals included, round and round.
        const float degrees = static_cast<float>(i) * 15.0f;
        const Vec2 faceTo =
            centre +
            Vec2{std::cos(degrees * 0.0174532925f), std::sin(degrees * 0.0174532925f)} * 300.0f;
        Fish& one = MakeFish(centre, 0.0f, 1.0f);
        const bool ends = i % 3 == 1;
        const std::vector<Vec2> path{centre, faceTo};
        swarm.SetPath(one, path, faceTo, ends ? kFrame * 2.0f : 10.0f);
        fish.push_back({&one, faceTo, ends});
    }
    for (int frame = 0; frame < 4; ++frame) Frame();
    for (const Swimming& one : fish) {
        const engine::Node& node = one.fish->GetNode();
        const Vec2 to = one.faceTo - node.LocalPosition();
        const float expected = std::atan2(to.y, to.x) * 57.2957795f;
        if (one.ends) continue;  // handed back at its end
        EXPECT_NEAR(std::remainder(node.LocalRotation() - expected, 360.0f), 0.0f, 0.002f)
            << "facing " << one.faceTo.x << ", " << one.faceTo.y;
    }
    EXPECT_EQ(swarm.SwimmingCount(), 41u - 14u);
}

TEST_F(FishSwarmTest, AShoalFishFollowsAPathOfManyLegs) {
    Fish& fish = MakeFish({0, 0}, 0.0f, 1.0f);
    // Six legs of 10 each in a zigzag: 60 in 1 s.
    const std::vector<Vec2> path{{10, 0}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 30}};
    swarm.SetPath(fish, path, {100, 30}, 1.0f);
    for (int i = 0; i < 45; ++i) Frame();  // 45 of 60 along: half way up the fifth leg
    const Vec2 at = fish.GetNode().LocalPosition();
    EXPECT_NEAR(at.x, 25.0f, 0.05f);
    EXPECT_NEAR(at.y, 20.0f, 0.05f);
    for (int i = 0; i < 16; ++i) Frame();
    EXPECT_EQ(fish.GetNode().LocalPosition(), (Vec2{30, 30}));
    EXPECT_EQ(swarm.SwimmingCount(), 0u);
}

TEST_F(FishSwarmTest, ADeletedFishLeavesTheSwarm) {
    Fish& fish = MakeFish({0, 0}, 0.0f, 1.0f);
    MakeFish({10, 0}, 0.0f, 1.0f);
    fish.GetNode().Detach().reset();
    EXPECT_EQ(swarm.SwimmingCount(), 1u);
    Frame();
    EXPECT_EQ(swarm.SwimmingCount(), 1u);
}

}  // namespace
}  // namespace fishing
