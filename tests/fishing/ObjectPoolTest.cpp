#include "fishing/ObjectPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

namespace fishing {
namespace {

using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

// A fish template kept detached, as the game keeps its templates.
class ObjectPoolTest : public ::testing::Test {
  protected:
    ObjectPoolTest() : prefab("fish") {
        prefab.SetPosition({10, 20});
        prefab.SetLocalScale(0.7f);
        prefab.AddComponent<engine::Image>().sprite = "fish/sea01";
        prefab.CreateChild("body");
    }

    NodeHandle SpawnFish(Node& parent) { return pool.Spawn(prefab, "fish", parent); }

    engine::Scene scene;
    Node& layer = scene.Root().CreateChild("fishLayer");
    Node& capture = scene.Root().CreateChild("captureLayer");
    Node prefab;
    ObjectPool pool;
};

TEST_F(ObjectPoolTest, SpawnCopiesTheTemplateShownUnderTheParentWhereTheTemplateIs) {
    prefab.SetActive(false);  // a hidden template still gives shown objects
    const NodeHandle fish = SpawnFish(layer);
    ASSERT_TRUE(fish);
    EXPECT_NE(fish.Get(), &prefab);
    EXPECT_EQ(fish->Parent(), &layer);
    EXPECT_TRUE(fish->IsActiveSelf());
    EXPECT_EQ(fish->Position(), (Vec2{10, 20}));
    EXPECT_EQ(fish->LocalScale(), (Vec2{0.7f, 0.7f}));
    EXPECT_EQ(fish->GetComponent<engine::Image>()->sprite, "fish/sea01");
    EXPECT_NE(fish->Find("body"), nullptr);
    EXPECT_EQ(pool.Names(), std::vector<std::string>{"fish"});
}

TEST_F(ObjectPoolTest, TwoSpawnsWithoutUnspawnMakeTwoObjects) {
    const NodeHandle a = SpawnFish(layer);
    const NodeHandle b = SpawnFish(layer);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(pool.Objects("fish"), (std::vector<NodeHandle>{a, b}));
}

TEST_F(ObjectPoolTest, NextSpawnReturnsTheLastFreeObjectInCreationOrder) {
    const NodeHandle a = SpawnFish(layer);
    const NodeHandle b = SpawnFish(layer);
    const NodeHandle c = SpawnFish(layer);
    // Given back in a different order than made: the later-made one still comes first.
    pool.Unspawn(*b);
    pool.Unspawn(*a);
    EXPECT_EQ(SpawnFish(layer), b);
    EXPECT_EQ(SpawnFish(layer), a);
    EXPECT_EQ(pool.Objects("fish").size(), 3u);  // nothing new was made
    pool.Unspawn(*c);
    pool.Unspawn(*a);
    EXPECT_EQ(SpawnFish(layer), c);
}

TEST_F(ObjectPoolTest, TheLastFreeObjectStaysExactWhenObjectsAreShownOrHiddenElsewhere) {
    // More objects than one word of free marks.
    std::vector<NodeHandle> fish;
    for (int i = 0; i < 150; ++i) fish.push_back(SpawnFish(layer));
    pool.Unspawn(fish[10]);
    pool.Unspawn(fish[100]);
    fish[70]->SetActive(false);  // hidden by someone else: free as well
    EXPECT_EQ(SpawnFish(layer), fish[100]);
    EXPECT_EQ(SpawnFish(layer), fish[70]);
    pool.Unspawn(fish[140]);
    fish[140]->SetActive(true);  // shown again by someone else: in use
    EXPECT_EQ(SpawnFish(layer), fish[10]);
    EXPECT_EQ(pool.Objects("fish").size(), 150u);
    EXPECT_NE(SpawnFish(layer), fish[140]);  // none free: a new one
    EXPECT_EQ(pool.Objects("fish").size(), 151u);
}

TEST_F(ObjectPoolTest, UnspawnHidesInPlace) {
    const NodeHandle fish = SpawnFish(layer);
    fish->SetPosition({300, 400});
    pool.Unspawn(fish);
    EXPECT_FALSE(fish->IsActiveSelf());
    EXPECT_EQ(fish->Parent(), &layer);
    EXPECT_EQ(fish->Position(), (Vec2{300, 400}));
}

// A layer of thousands must not hold every object ever hidden in it: a spawn
// that would take one out of the layer first shelves all of them, so the layer
// keeps only what is shown, in the order shown, and the objects' transforms stay
// exactly as they were.
TEST_F(ObjectPoolTest, HiddenObjectsGoOnAShelfAndTheLayerKeepsWhatIsShownInOrder) {
    layer.SetPosition({100, 50});
    layer.SetLocalScale(1.5f);
    std::vector<NodeHandle> fish;
    for (int i = 0; i < 6; ++i) fish.push_back(SpawnFish(layer));
    fish[1]->SetLocalRotation(30.0f);
    const engine::Vec2 local = fish[1]->LocalPosition();
    for (const auto& child : layer.Children()) {
        if (child.get() != fish[3].Get()) pool.Unspawn(*child);  // while walking them
    }
    EXPECT_EQ(layer.ChildCount(), 6u);  // nothing moves until a spawn

    // The last free in creation order, shown last.
    EXPECT_EQ(SpawnFish(layer), fish[5]);
    ASSERT_EQ(layer.ChildCount(), 3u);  // the fish still shown, the shelf, the one taken
    EXPECT_EQ(layer.Child(0), fish[3].Get());
    EXPECT_EQ(layer.Child(2), fish[5].Get());
    const Node& shelf = *layer.Child(1);
    EXPECT_TRUE(pool.IsShelf(shelf));
    EXPECT_FALSE(shelf.IsActiveSelf());
    EXPECT_EQ(shelf.ChildCount(), 4u);
    EXPECT_EQ(fish[1]->Parent(), &shelf);
    EXPECT_EQ(fish[1]->LocalPosition(), local);
    EXPECT_EQ(fish[1]->LocalRotation(), 30.0f);

    EXPECT_EQ(SpawnFish(layer), fish[4]);
    EXPECT_EQ(SpawnFish(layer), fish[2]);
    EXPECT_EQ(SpawnFish(layer), fish[1]);
    EXPECT_EQ(layer.Child(layer.ChildCount() - 1), fish[1].Get());
    EXPECT_EQ(fish[1]->LocalPosition(), local);
    EXPECT_EQ(fish[1]->LocalRotation(), 30.0f);
    // Into another layer it keeps its world position, as from anywhere.
    const engine::Vec2 world = fish[0]->Position();
    EXPECT_EQ(pool.Spawn(prefab, "fish", capture), fish[0]);
    EXPECT_EQ(fish[0]->Parent(), &capture);
    EXPECT_NEAR(fish[0]->Position().x, world.x, 1e-3f);
    EXPECT_NEAR(fish[0]->Position().y, world.y, 1e-3f);
    EXPECT_EQ(pool.Objects("fish").size(), 6u);
}

TEST_F(ObjectPoolTest, UnspawnOfAnAlreadyHiddenObjectChangesNothing) {
    const NodeHandle a = SpawnFish(layer);
    const NodeHandle b = SpawnFish(layer);
    pool.Unspawn(*a);
    pool.Unspawn(*a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_EQ(SpawnFish(layer), a);
    EXPECT_EQ(pool.Objects("fish").size(), 2u);
}

TEST_F(ObjectPoolTest, UnspawnOfAnObjectMadeOutsideThePoolChangesNothing) {
    Node& stranger = layer.CreateChild("fish");
    pool.Unspawn(stranger);
    pool.Unspawn(prefab);
    EXPECT_TRUE(stranger.IsActiveSelf());
    EXPECT_TRUE(prefab.IsActiveSelf());
    EXPECT_FALSE(pool.Holds(stranger));
    pool.Unspawn(NodeHandle{});  // an empty handle is ignored too
}

TEST_F(ObjectPoolTest, AReusedObjectKeepsScaleRotationAndColourOnlyTheParentChanges) {
    const NodeHandle fish = SpawnFish(layer);
    fish->SetLocalScale(Vec2{1.5f, 0.5f});
    fish->SetLocalRotation(33.0f);
    fish->SetPosition({200, 250});
    fish->GetComponent<engine::Image>()->color = {0, 0, 0, 0.3f};
    pool.Unspawn(fish);

    const NodeHandle again = pool.Spawn(prefab, "fish", capture);
    ASSERT_EQ(again, fish);
    EXPECT_EQ(again->Parent(), &capture);
    EXPECT_EQ(again->LocalScale(), (Vec2{1.5f, 0.5f}));
    EXPECT_FLOAT_EQ(again->LocalRotation(), 33.0f);
    EXPECT_EQ(again->GetComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0.3f}));
    EXPECT_FLOAT_EQ(again->Position().x, 200.0f);
    EXPECT_FLOAT_EQ(again->Position().y, 250.0f);
}

TEST_F(ObjectPoolTest, SpawnAtAPositionObjectPlacesItThereInWorldSpace) {
    layer.SetPosition({100, 0});
    Node& mark = scene.Root().CreateChild("mark");
    mark.SetPosition({640, 900});
    const NodeHandle fresh = pool.Spawn(prefab, "fish", layer, mark);
    EXPECT_EQ(fresh->Position(), (Vec2{640, 900}));
    EXPECT_EQ(fresh->LocalPosition(), (Vec2{540, 900}));

    pool.Unspawn(fresh);
    mark.SetPosition({50, 60});
    const NodeHandle reused = pool.Spawn(prefab, "fish", capture, mark);
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(reused->Position(), (Vec2{50, 60}));
}

TEST_F(ObjectPoolTest, TemplateInsideTheSceneIsCopiedAtItsWorldPosition) {
    Node& templates = scene.Root().CreateChild("templates");
    templates.SetPosition({500, 500});
    templates.SetActive(false);
    Node& label = templates.CreateChild("moneyText");
    label.SetLocalPosition({5, 5});
    const NodeHandle copy = pool.Spawn(label, "moneyText", capture);
    EXPECT_EQ(copy->Parent(), &capture);
    EXPECT_EQ(copy->Position(), (Vec2{505, 505}));
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(templates.ChildCount(), 1u);
}

TEST_F(ObjectPoolTest, PoolsAreKeptApartByName) {
    const NodeHandle fish = SpawnFish(layer);
    pool.Unspawn(fish);
    const NodeHandle other = pool.Spawn(prefab, "splash", layer);
    EXPECT_NE(other, fish);
    EXPECT_EQ(pool.Names(), (std::vector<std::string>{"fish", "splash"}));
}

TEST_F(ObjectPoolTest, SpawnByResourceNameUsesTheLoader) {
    Node mark("mark");
    EXPECT_FALSE(pool.Spawn("effect/splash", mark, layer));  // no loader yet

    Node splash("effect/splash");
    pool.SetResourceLoader([&](std::string_view name) -> const Node* {
        return name == "effect/splash" ? &splash : nullptr;
    });
    mark.SetPosition({70, 80});
    const NodeHandle effect = pool.Spawn("effect/splash", mark, layer);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->Position(), (Vec2{70, 80}));
    EXPECT_FALSE(pool.Spawn("effect/unknown", mark, layer));
}

TEST_F(ObjectPoolTest, ClearPoolDestroysEveryObjectButKeepsTheNameUntilClear) {
    const NodeHandle a = SpawnFish(layer);
    const NodeHandle b = SpawnFish(layer);
    pool.Unspawn(b);
    pool.Spawn(prefab, "label", layer);
    pool.ClearPool("fish");
    pool.ClearPool("never made");
    scene.EndFrame();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(pool.HasPool("fish"));
    EXPECT_EQ(pool.Names(), (std::vector<std::string>{"fish", "label"}));

    // Spawning again makes the pool anew, and the names list each making in order.
    EXPECT_TRUE(SpawnFish(layer));
    EXPECT_EQ(pool.Names(), (std::vector<std::string>{"fish", "label", "fish"}));

    pool.Clear();
    scene.EndFrame();
    EXPECT_TRUE(pool.Names().empty());
    EXPECT_EQ(layer.ChildCount(), 0u);
}

TEST_F(ObjectPoolTest, ObjectsDeletedElsewhereDropOutAndAreNeverHandedOut) {
    const NodeHandle a = SpawnFish(layer);
    const NodeHandle b = SpawnFish(layer);
    const NodeHandle c = SpawnFish(layer);
    pool.Unspawn(a);
    pool.Unspawn(b);
    pool.Unspawn(c);
    c->Destroy();  // marked, deleted at the end of the frame: not free any more
    EXPECT_EQ(SpawnFish(layer), b);
    scene.EndFrame();
    b->Detach().reset();  // deleted at once by someone else
    EXPECT_EQ(SpawnFish(layer), a);
    EXPECT_EQ(pool.Objects("fish"), std::vector<NodeHandle>{a});
}

TEST_F(ObjectPoolTest, ObjectsOfAnEndedSceneDropOut) {
    NodeHandle old;
    {
        engine::Scene gone;
        old = pool.Spawn(prefab, "fish", gone.Root());
        pool.Unspawn(old);
    }
    EXPECT_FALSE(old);
    const NodeHandle fresh = SpawnFish(layer);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Parent(), &layer);
    EXPECT_EQ(pool.Objects("fish").size(), 1u);
}

TEST(ObjectPoolInstance, IsOneGlobalPool) {
    EXPECT_EQ(&ObjectPool::Instance(), &ObjectPool::Instance());
}

}  // namespace
}  // namespace fishing
