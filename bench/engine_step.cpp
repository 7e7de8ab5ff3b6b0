// One engine step of a busy sea: 3,000 swimming fish with circle colliders, the
// touch trail sweeping over them and the exit bands around the sea. Each step
// moves every fish and the trail, brings their world transforms up to date and
// runs the trigger world (which raises the catches as enter events).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec2;

struct Swimmer {
    engine::Node* node;
    float speed;  // canvas units per second along its own x axis
};

void BM_EngineStep(benchmark::State& state) {
    const int fishCount = static_cast<int>(state.range(0));
    engine::Scene scene;
    engine::PhysicsWorld world(scene);
    world.SetTagsTouch("Fish", "Gestures");
    world.SetTagsTouch("Fish", "FishDestroy");

    engine::Node& sea = scene.Root().CreateChild("sea");
    engine::Node& fishLayer = sea.CreateChild("fishLayer");
    engine::Random random(7);
    std::vector<Swimmer> fish;
    long caught = 0;
    for (int i = 0; i < fishCount; ++i) {
        engine::Node& node = fishLayer.CreateChild("fish");
        node.SetLocalPosition({random.RangeFloat(0, 1080), random.RangeFloat(300, 1500)});
        node.SetLocalRotation(random.RangeFloat(-20, 20));
        node.SetLocalScale(random.RangeFloat(0.6f, 0.8f));
        node.AddComponent<engine::Image>().sprite = "fish/sea01";
        auto& collider = node.AddComponent<engine::CircleCollider>();
        collider.SetTag("Fish");
        collider.radius = 40;
        fish.push_back({&node, random.RangeFloat(30, 90)});
    }
    engine::Node& trail = scene.Root().CreateChild("touchTrail");
    auto& trailCollider = trail.AddComponent<engine::CircleCollider>();
    trailCollider.SetTag("Gestures");
    trailCollider.radius = 30;
    trailCollider.onEnter = [&](engine::Collider&, engine::Collider&) { ++caught; };
    const Vec2 exits[][2] = {{{540, 1560}, {1280, 40}},
                             {{540, 240}, {1280, 40}},
                             {{-80, 900}, {40, 1400}},
                             {{1160, 900}, {40, 1400}}};
    for (const auto& band : exits) {
        engine::Node& node = scene.Root().CreateChild("fishDestroy");
        node.SetPosition(band[0]);
        auto& box = node.AddComponent<engine::BoxCollider>();
        box.SetTag("FishDestroy");
        box.size = band[1];
    }

    const float dt = 1.0f / 60.0f;
    float t = 0.0f;
    for (auto _ : state) {
        t += dt;
        for (Swimmer& s : fish) {
            Vec2 p = s.node->LocalPosition();
            p.x += s.speed * dt;
            if (p.x > 1100.0f) p.x -= 1120.0f;  // swim round instead of respawning
            s.node->SetLocalPosition(p);
        }
        // Zig-zag sweep over the sea.
        trail.SetPosition(
            {540.0f + 480.0f * std::sin(t * 3.0f), 900.0f + 500.0f * std::sin(t * 0.7f)});
        world.Step();
        scene.EndFrame();
    }
    benchmark::DoNotOptimize(caught);
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
}

BENCHMARK(BM_EngineStep)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
