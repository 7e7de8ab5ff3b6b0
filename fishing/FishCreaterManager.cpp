/*
 * Builds the sea and runs its schedules: single fish, shoals and the boss. The constructor creates
 * the nodes, Awake finds them by name and hooks into physics, and Update advances the timers,
 * which take fish from the pool and release them into the swarm. The swarm and the flights are
 * stepped later, from the physics hook, with the times Update stored. Labels and barrel pulses are
 * stepped by tween runner hooks, added when first needed. Finished labels and landed fish return
 * to the pool through the callbacks set in the constructor.
 */
#include "fishing/FishCreaterManager.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/FishPath.h"
#include "core/faces/BagFace.h"
#include "core/faces/BonusFace.h"
#include "core/faces/DailyTasksFace.h"
#include "core/faces/MainTasksFace.h"
#include "core/faces/SeaFace.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/BossFish.h"
#include "fishing/CreateFishCheck.h"
#include "fishing/Fish.h"
#include "fishing/FishCreateController.h"
#include "fishing/FishTemplates.h"
#include "fishing/ObjectPool.h"
#include "fishing/SpawnArea.h"

namespace fishing {
namespace {

constexpr float kShoalFishWaitSeconds = 0.02f;
constexpr float kShoalPathHeight = 15.0f;
constexpr const char* kSeaLayoutFile = "layout/fishing/sea.json";

// The edge an area lies on, from the end of its name ("shoalLeft", "fishAreaTop").
CreateFishArrow ArrowOfName(std::string_view name) {
    // The length test comes first: for a name shorter than the suffix the unsigned subtraction
    // would wrap and substr would throw.
    auto endsWith = [name](std::string_view suffix) {
        return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
    };
    if (endsWith("Top")) return CreateFishArrow::Top;
    if (endsWith("Bottom")) return CreateFishArrow::Bottom;
    if (endsWith("Left")) return CreateFishArrow::Left;
    // Also the answer for a name with none of these endings.
    return CreateFishArrow::Right;
}

// A name that is not found gives an empty handle, which callers test through Get() when they use
// it.
engine::NodeHandle FindIn(const engine::Node& root, std::string_view name) {
    engine::Node* node = root.FindDeep(name);
    return node ? node->Handle() : engine::NodeHandle{};
}

// Keeps the order of the children, which matters: templates are picked by sea point and spawn
// areas by position in the list.
std::vector<engine::NodeHandle> ChildrenOf(const engine::NodeHandle& parent) {
    std::vector<engine::NodeHandle> children;
    if (engine::Node* node = parent.Get()) {
        for (const auto& child : node->Children()) children.push_back(child->Handle());
    }
    return children;
}

}  // namespace

FishCreaterManager::FishCreaterManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::CrewFishersFace>(*this);
    // Built in the constructor so that the nodes exist when Awake looks them up.
    BuildSea();
    swarm_.onTouched = [](Fish& fish) { fish.OnTouched(); };
    swarm_.onExit = [](Fish& fish) { fish.OnExitReached(); };
    labels_.onRisen = [](const engine::NodeHandle& label) {
        ObjectPool::Instance().Unspawn(label);
    };
    // The barrel reacts even if the fish's node has gone meanwhile; only the return to the pool
    // needs a live handle.
    flights_.onLanded = [this](const engine::NodeHandle& fish) {
        PlayBarrelLanding();
        if (fish) ObjectPool::Instance().Unspawn(fish);
    };
}

FishCreaterManager::~FishCreaterManager() = default;

void FishCreaterManager::BuildSea() {
    engine::Scene* scene = game_.Context().scene;
    // The templates node doubles as the mark that the sea is built, so a scene that has it gets no
    // second set of areas and figures.
    if (!scene || scene->Root().FindDeep("fishingTemplates")) return;
    engine::Node& root = scene->Root();
    root.AddChild(BuildFishingTemplates());

    // The sea's areas zoom with the game canvas, like the fish in it.
    engine::Node* canvas = root.FindDeep("gameCanvas");
    engine::Node& seaParent = canvas ? *canvas : root;
    const std::string path = core::Services().contentDir + "/" + kSeaLayoutFile;
    engine::LayoutResult sea = engine::LoadLayoutFile(path);
    // A failed load is logged and the rest is still built. The lists of areas then stay empty, and
    // the schedules return early on empty lists.
    if (sea.Ok()) {
        engine::Node& layout = seaParent.AddChild(std::move(sea.root));
        if (engine::Node* exits = layout.Find("fishDestroys")) {
            for (const auto& exit : exits->Children()) {
                // Exits get their collider and tag here, sized from the layout; Awake pairs the
                // same tag with the fish so that the world gathers them.
                auto& box = exit->AddComponent<engine::BoxCollider>();
                box.SetTag("FishDestroy");
                box.size = exit->Size();
            }
        }
        if (engine::Node* areas = layout.Find("createFishControllers")) {
            for (const auto& area : areas->Children()) {
                // The layout gives the edge only through the name: "fishAreaTop" becomes Top,
                // which spreads fish along the width.
                area->AddComponent<FishCreateController>().arrow = ArrowOfName(area->Name());
            }
        }
        if (engine::Node* areas = layout.Find("createFishChecks")) {
            for (const auto& area : areas->Children()) {
                area->AddComponent<CreateFishCheck>().arrow = ArrowOfName(area->Name());
            }
        }
    } else {
        engine::LogError("sea layout not loaded, no fish will swim: " +
                         (sea.error ? sea.error->ToString() : path));
    }

    // The touch surface lies just above the game canvas, below every menu.
    engine::Node& surface = root.AddChild(BuildTouchSurface());
    // An index counts only among siblings, so the canvas must hang directly under the root. A
    // canvas at index 3 puts the surface at 4.
    if (canvas && canvas->Parent() == &root) surface.SetSiblingIndex(canvas->SiblingIndex() + 1);

    // The extra fishers of the ad boost stand on deck; the boost shows their group.
    if (engine::Node* fishers = root.FindDeep("automaticFishContent")) {
        // Fills only an empty group, so figures already there are not doubled.
        if (fishers->ChildCount() == 0) {
            engine::Node* points = root.FindDeep("fisherPoints");
            for (int number = 1; number <= 3; ++number) {
                engine::Node& figure = fishers->AddChild(BuildFisherFigure(number));
                engine::Node* spot =
                    points ? points->Find("fisher" + std::to_string(number)) : nullptr;
                // Without a matching point, "fisher1" to "fisher3", the figure stays where it was
                // built.
                if (spot) figure.SetPosition(spot->Position());
            }
        }
        fishers->SetActive(false);
    }
}

void FishCreaterManager::FindNodes() {
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    const engine::Node& root = scene->Root();
    fishContent = FindIn(root, "fishContent");
    bossContent = FindIn(root, "bossContent");
    fishCaptureContent = FindIn(root, "fishCaptureContent");
    automaticFishContent = FindIn(root, "automaticFishContent");
    // CreateFishTiming uses the first two entries, so the order of the areas in the layout decides
    // which ones spawn.
    createFishControllers = ChildrenOf(FindIn(root, "createFishControllers"));
    shoalAreas = FindIn(root, "createFishChecks");
    createFishChecks = ChildrenOf(shoalAreas);
    bossStart = FindIn(root, "bossStart");
    bossEnd = FindIn(root, "bossEnd");
    // Entry 0 belongs to sea point 1, entry 1 to point 2 and so on; reordering the templates
    // changes what each point offers. The bosses follow the same rule.
    fishPrefabs = ChildrenOf(FindIn(root, "fishPrefabs"));
    bossPrefabs = ChildrenOf(FindIn(root, "bossPrefabs"));
    moneyTextPrefab = FindIn(root, "moneyTextPrefab");
    batterTextPrefab = FindIn(root, "batterTextPrefab");
    sprayEffect = FindIn(root, "sprayEffect");
    barrelSprayEffect = FindIn(root, "barrelSprayEffect");
    touchSurface = FindIn(root, "touchSurface");
}

// The schedules use these pointers without a null test, so this must run before the first Update.
void FishCreaterManager::FindFaces() {
    faces_.bonus = &game_.Get<core::BonusFace>();
    faces_.bag = &game_.Get<core::BagFace>();
    faces_.mainTasks = &game_.Get<core::MainTasksFace>();
    faces_.dailyTasks = &game_.Get<core::DailyTasksFace>();
    faces_.sea = &game_.Get<core::SeaFace>();
}

void FishCreaterManager::Awake() {
    FindFaces();
    FindNodes();
    if (engine::Scene* scene = game_.Context().scene) crewFishers_.Attach(scene->Root());
    if (engine::Scene* scene = game_.Context().scene) {
        if (auto* physics = scene->GetService<engine::PhysicsWorld>()) {
            // Fish carry no colliders: the swarm tests them against the trail and the
            // exits the world gathers (the pairs make the world gather both tags).
            physics->SetTagsTouch("Fish", "Gestures");
            physics->SetTagsTouch("Fish", "FishDestroy");
            physics->SetTagsTouch("Boss", "Gestures");
            // The flights move after the frame's tweens and before the catches,
            // where a timeline of tweens would have moved them.
            physics->AddGatheredHook(life_, [this, physics] {
                // The hook is given no frame time, so it uses the real time Update stored. Real
                // time keeps caught fish flying while the game clock stands still.
                flights_.Step(realDeltaSeconds_);
                swarm_.Step(*physics);
            });
        }
    }
    RegisterOperations();
}

void FishCreaterManager::Update(const engine::FrameTime& frame) {
    const float dt = frame.gameDeltaSeconds;
    // Stored for work done outside Update: the flights in the physics hook, and the start frame of
    // effects when there is no clock service.
    realDeltaSeconds_ = frame.realDeltaSeconds;
    frameIndex_ = frame.frameIndex;
    const core::GameManager* manager = core::GameManager::instance;
    // Only hands the swarm its time and whether the sea is changing; the fish move and are tested
    // in the physics hook.
    swarm_.BeginFrame(dt, manager && manager->isGoNextSea);
    CreateFishTiming(dt);
    CreateShoalOfFishTiming(dt);
    CreateBossCheck(dt);
    // Splashes run on real time, unlike the spawn timers above.
    effects_.Step(frame.realDeltaSeconds, frame.frameIndex);
}

// --- choice and pool -----------------------------------------------------------------------

int FishCreaterManager::ChooseFishTemplate() const {
    const int point = core::PlayerPrefsUtils::GetInt(core::Key::nowPoint, 1);
    // Point 1 has no earlier template to mix in. A point below 1 gives a negative index, which
    // TakeFish turns away.
    if (point < 2) return point - 1;
    const float bonus = faces_.bonus->CurrentAddition().premiumFishProbability;
    // The first unit of the range stands for the previous point's template, the rest for the
    // current one. At point 3 without a bonus, r lies between 0 and 2, so templates 1 and 2 are
    // equally likely; a bonus of 2 widens the range to 4 and gives template 2 three times in four.
    const float r = FishingRandom().RangeFloat(0.0f, bonus + 2.0f);
    return r < 1.0f ? point - 2 : point - 1;
}

engine::NodeHandle FishCreaterManager::TakeFromPool(const engine::NodeHandle& prefab,
                                                    const engine::NodeHandle& layer,
                                                    engine::Vec2 worldPosition) {
    engine::Node* source = prefab.Get();
    engine::Node* parent = layer.Get();
    // A missing template or layer yields an empty handle, and callers then skip the spawn.
    if (!source || !parent) return {};
    engine::NodeHandle taken = ObjectPool::Instance().Spawn(*source, source->Name(), *parent);
    if (engine::Node* node = taken.Get()) {
        // A pooled node keeps the transform of its last use, such as a landed fish's rotation and
        // shrunken scale, so all three parts are set anew.
        node->SetLocalScale(source->LocalScale());
        node->SetLocalRotation(source->LocalRotation());
        node->SetPosition(worldPosition);
    }
    return taken;
}

Fish* FishCreaterManager::TakeFish(int templateIndex, engine::Vec2 worldPosition) {
    // The sea point comes from the preferences; a point without a template spawns nothing.
    if (templateIndex < 0 || static_cast<std::size_t>(templateIndex) >= fishPrefabs.size()) {
        return nullptr;
    }
    engine::NodeHandle taken = TakeFromPool(fishPrefabs[static_cast<std::size_t>(templateIndex)],
                                            fishContent, worldPosition);
    engine::Node* node = taken.Get();
    // Also null when the template carries no Fish component. The fish returned is not reset yet:
    // the caller has to run InitFishNormal.
    return node ? node->GetComponent<Fish>() : nullptr;
}

void FishCreaterManager::PlayPooledEffect(const engine::NodeHandle& prefab,
                                          engine::Vec2 worldPosition, float scale, float seconds) {
    engine::NodeHandle effect = TakeFromPool(prefab, fishCaptureContent, worldPosition);
    engine::Node* node = effect.Get();
    if (!node) return;
    // Multiplies the template's scale rather than replacing it: a template at 2 with a fish at 0.7
    // gives 1.4. The prefab handle is known to be live, as TakeFromPool found it.
    node->SetLocalScale(prefab->LocalScale() * scale);
    const engine::Clock* clock = core::Services().clock;
    // The current frame goes along because Step is given a frame index too. The stored index
    // stands in when there is no clock and may be a frame old before Update has run.
    effects_.Start(*node, seconds, clock ? clock->Frame().frameIndex : frameIndex_);
}

void FishCreaterManager::PlayRisingLabel(engine::Vec2 worldPosition, const std::string& text,
                                         engine::Color color, engine::Vec2 scaleAdd, float rise,
                                         float seconds) {
    engine::NodeHandle label = TakeFromPool(moneyTextPrefab, fishCaptureContent, worldPosition);
    engine::Node* node = label.Get();
    if (!node) return;
    // scaleAdd is added, not multiplied, so {0, 0} keeps the template's size.
    node->SetLocalScale(moneyTextPrefab->LocalScale() + scaleAdd);
    if (auto* label_text = node->GetComponent<engine::Text>()) {
        label_text->SetText(text);
        label_text->color = color;
    }
    engine::TweenRunner* runner = engine::TweenRunner::Of(*node);
    // Nothing would lift the label or report it risen without a runner, so it goes back at once
    // instead of staying on screen.
    if (!runner) {
        ObjectPool::Instance().Unspawn(*node);
        return;
    }
    // One hook serves all labels of a runner. Adding one per label would step them all several
    // times a frame; a different runner needs a hook of its own.
    if (runner != labelsRunner_) {
        // Stepped with the tweens on the game clock, so the rises keep the frames a tween
        // per label had.
        labelsRunner_ = runner;
        runner->AddStepHook(life_, [this](const engine::FrameTime& frame) {
            labels_.Step(frame.gameDeltaSeconds);
        });
    }
    labels_.Start(*node, rise, seconds);
}

void FishCreaterManager::PlayBarrelLanding() {
    core::GameManager* manager = core::GameManager::instance;
    engine::Node* barrel = manager ? manager->GetNowBoatBarrel() : nullptr;
    if (!barrel) return;
    if (engine::TweenRunner* runner = engine::TweenRunner::Of(*barrel)) {
        // Hooked once per runner for the same reason as the labels: a second hook would run the
        // pulses at double speed.
        if (runner != pulsesRunner_) {
            pulsesRunner_ = runner;
            runner->AddStepHook(life_, [this](const engine::FrameTime& frame) {
                pulses_.Step(frame.gameDeltaSeconds, frame.frameIndex);
            });
        }
        // Landed from a tween's callback: first moves in the next frame's step.
        const engine::Clock* clock = core::Services().clock;
        const std::uint64_t frame = clock ? clock->Frame().frameIndex : frameIndex_;
        // While the runner is stepping, the pulse is held until the next frame: a landing in frame
        // 500 passes 501. Otherwise 0 sets no frame to wait for.
        pulses_.Start(*barrel, 1.15f, 0.1f, runner->IsStepping() ? frame + 1 : 0);
    }
    // The splash needs no tween runner, so it plays even when the pulse was skipped.
    PlayPooledEffect(barrelSprayEffect, barrel->Position(), 1.0f, 0.8f);
}

// --- schedules -------------------------------------------------------------------------------

void FishCreaterManager::CreateFishTiming(float frameSeconds) {
    fishTimer += frameSeconds;
    // The interval is read again each frame, so a changed bonus applies to the wait already
    // running.
    if (fishTimer < faces_.bonus->GetFishPerSecondTime()) return;
    // Starts from zero instead of keeping the excess: with an interval of 0.5 s, a timer at 0.53
    // drops the 0.03. A long frame therefore spawns one fish, not a burst.
    fishTimer = 0;
    if (createFishControllers.empty()) return;
    const float r = FishingRandom().Value01();
    // An even draw between the first two areas; a lone area takes every spawn, which keeps the
    // index inside the list.
    const std::size_t which = (r < 0.5f || createFishControllers.size() < 2) ? 0 : 1;
    if (engine::Node* area = createFishControllers[which].Get()) {
        if (auto* controller = area->GetComponent<FishCreateController>()) controller->CreateFish();
    }
}

void FishCreaterManager::CreateShoalOfFishTiming(float frameSeconds) {
    // The wait for the next shoal starts only after the last fish of this one is out, when
    // ReleaseShoal clears the flag.
    if (isCreateShoalOfFish) return;
    shoalOfFishTimer += frameSeconds;
    if (shoalOfFishTimer < faces_.bonus->GetShoalOfFishTime()) return;
    shoalOfFishTimer = 0;
    CreateShoalOfFish();
}

void FishCreaterManager::CreateShoalOfFish() {
    // Two areas at least, or the second draw would never differ from the first.
    if (createFishChecks.size() < 2) return;
    // Raised before the routine starts, so the timer stands still from this frame on. Each way out
    // from here has to lower it, or no timed shoal would come again.
    isCreateShoalOfFish = true;
    engine::Random& random = FishingRandom();
    const int count = static_cast<int>(createFishChecks.size());
    const int a = random.RangeInt(0, count);
    int b = random.RangeInt(0, count);
    while (b == a) b = random.RangeInt(0, count);
    const auto* from =
        createFishChecks[static_cast<std::size_t>(a)]->GetComponent<CreateFishCheck>();
    const auto* to = createFishChecks[static_cast<std::size_t>(b)]->GetComponent<CreateFishCheck>();
    // The routine needs a runner to wait between fish, and that runner is reached through the fish
    // layer.
    engine::TaskRunner* tasks = fishContent ? engine::TaskRunner::Of(*fishContent) : nullptr;
    if (!from || !to || !tasks) {
        isCreateShoalOfFish = false;
        return;
    }
    // Drawn once for the whole shoal, so its fish share one route; ReleaseShoal adds the small
    // differences between them.
    const engine::Vec2 start = from->RandomPoint(random);
    const engine::Vec2 end = to->RandomPoint(random);
    // life_ ties the routine to this manager: it must not resume and touch members after the
    // manager is gone.
    tasks->Start(ReleaseShoal(start, end), life_);
}

engine::Routine FishCreaterManager::ReleaseShoal(engine::Vec2 start, engine::Vec2 end) {
    // Chosen once, before the loop, so a shoal is made of a single kind.
    const int templateIndex = ChooseFishTemplate();
    engine::Random& random = FishingRandom();
    // The size is read before each fish, so a bonus that changes during the release alters how
    // many still come.
    for (int i = 0; i < faces_.bonus->GetShoalOfNum(); ++i) {
        Fish* fish = TakeFish(templateIndex, start);
        // Fetched again after each wait, since the layer may have gone in between and a kept
        // pointer would dangle.
        engine::Node* layer = fishContent.Get();
        if (fish && layer) {
            // Must come before SetIsShoalOfFish: it clears the shoal flag and joins the swarm that
            // takes the path.
            fish->InitFishNormal();
            // One offset is used for both ends, so the paths run side by side and the shoal keeps
            // its shape. With dx 20, a fish starts and ends 20 to the right of the shared route.
            const float dx = random.RangeFloat(-shoalOfFishRandomOffset, shoalOfFishRandomOffset);
            const float dy = random.RangeFloat(-shoalOfFishRandomOffset, shoalOfFishRandomOffset);
            // The path is walked in the fish layer's frame, which the zoom scales.
            const engine::Vec2 from = layer->WorldToLocal(start + engine::Vec2{dx, dy});
            const engine::Vec2 to = layer->WorldToLocal(end + engine::Vec2{dx, dy});
            fish->GetNode().SetLocalPosition(layer->WorldToLocal(start));
            const auto path = core::CreateFishPath(from, to, kShoalPathHeight);
            // The path ends at the shifted point, while the end passed for facing is the shared
            // one.
            fish->SetIsShoalOfFish(path, layer->WorldToLocal(end));
        }
        // Spreads the fish in time: ten fish take at least 0.2 s to come out, longer when frames
        // are longer than the wait.
        co_await engine::WaitSeconds(kShoalFishWaitSeconds);
    }
    isCreateShoalOfFish = false;
}

void FishCreaterManager::CreateBossCheck(float frameSeconds) {
    core::GameManager* manager = core::GameManager::instance;
    // While a boss is marked as created, neither experience nor time counts towards the next one.
    if (!manager || manager->isCreateBoss) return;
    // Experience worth a twentieth of the boss's health calls it early: with 2000 health, 100 is
    // enough. Below that the waiting time decides.
    const core::Money baseValue = core::GetBossHp() / core::Money(20);
    if (core::Money(manager->gameData.bookData.fishExperience) >= baseValue) {
        CreateBoss();
        return;
    }
    bossTimer += frameSeconds;
    if (bossTimer >= kBossWaitSeconds) CreateBoss();
}

void FishCreaterManager::CreateBoss() {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    // Cleared here so that a boss called by experience or by script also restarts the full wait.
    bossTimer = 0;
    manager->isCreateBoss = true;
    // Sea points count from 1 and templates from 0, so point 1 brings the boss at index 0.
    const int index = core::PlayerPrefsUtils::GetInt(core::Key::nowPoint, 1) - 1;
    engine::Node* layer = bossContent.Get();
    if (index < 0 || static_cast<std::size_t>(index) >= bossPrefabs.size() || !layer ||
        !bossPrefabs[static_cast<std::size_t>(index)] || !bossStart || !bossEnd) {
        return;
    }
    const engine::Node& prefab = *bossPrefabs[static_cast<std::size_t>(index)];
    // Bosses are cloned, not pooled, so nothing has to be reset from an earlier fight.
    engine::Node& boss = layer->AddChild(engine::Clone(prefab));
    boss.SetActive(true);
    boss.SetLocalScale(prefab.LocalScale());
    const engine::Vec2 start = AreaCentre(*bossStart);
    const engine::Vec2 end = AreaCentre(*bossEnd);
    boss.SetPosition(start);
    auto* fish = boss.GetComponent<BossFish>();
    if (!fish) return;
    // Health is set before the boss sets off, so it does not move with the template's value.
    fish->SetHp(core::GetBossHp());
    const engine::Vec2 direction = end - start;
    // The boss's own y axis points along its way, unlike the fish, which swim along x: a direction
    // of (0, 1) gives 0 degrees and (1, 0) gives -90.
    boss.SetLocalRotation(std::atan2(-direction.x, direction.y) * 57.29577951308232f);
    fish->MoveToTarget(end);
}

// --- queries -----------------------------------------------------------------------------------

int FishCreaterManager::ActiveFishCount() const {
    int count = 0;
    if (engine::Node* layer = fishContent.Get()) {
        for (const auto& child : layer->Children()) {
            // A caught fish has moved to the capture layer, where there is one, so it no longer
            // counts here while it flies.
            if (child->IsActiveSelf() && !child->IsDestroyed()) ++count;
        }
    }
    return count;
}

BossFish* FishCreaterManager::ActiveBoss() const {
    engine::Node* layer = bossContent.Get();
    if (!layer) return nullptr;
    for (const auto& child : layer->Children()) {
        // A destroyed node can still be listed among the children, and a beaten boss must not be
        // reported as present.
        if (child->IsDestroyed()) continue;
        if (auto* boss = child->GetComponent<BossFish>()) return boss;
    }
    return nullptr;
}

void FishCreaterManager::RegisterOperations() {
    engine::script::OperationRegistry* operations = game_.Context().operations;
    if (operations) {
        // The registry outlives the scene: reach the manager through the running game.
        auto creater = []() -> FishCreaterManager* {
            core::GameManager* manager = core::GameManager::instance;
            return manager ? &manager->GameObject().Get<fishing::FishCreaterManager>() : nullptr;
        };
        // The lookup is captured by value because the operation runs long after this function has
        // returned.
        operations->Add("FishCreaterManager.CreateShoalOfFish", [creater] {
            if (auto* self = creater()) self->CreateShoalOfFish();
        });
        operations->Add("FishCreaterManager.CreateBoss", [creater] {
            if (auto* self = creater()) self->CreateBoss();
        });
        operations->Add("FishCreaterManager.ActiveFishCount", [creater] {
            auto* self = creater();
            // Without a running game the answer is 0, the same as for an empty sea.
            return self ? self->ActiveFishCount() : 0;
        });
        operations->Add("FishCreaterManager.HasBoss", [creater] {
            auto* self = creater();
            return self && self->ActiveBoss() != nullptr;
        });
        // Where a finger strokes to fight the boss: [x, y] canvas units, empty without one.
        operations->Add("FishCreaterManager.BossPosition", [creater] {
            auto* self = creater();
            BossFish* boss = self ? self->ActiveBoss() : nullptr;
            if (boss == nullptr) return std::vector<float>{};
            const engine::Vec2 at = boss->GetNode().Position();
            return std::vector<float>{at.x, at.y};
        });
    }
    if (game_.Context().addDumpSection) {
        game_.Context().addDumpSection("fishing", [this] {
            // Filled when a dump is made, so it shows the timers and counts of that moment.
            nlohmann::json section;
            section["fishOnScreen"] = ActiveFishCount();
            section["bossOnScreen"] = ActiveBoss() != nullptr;
            section["isCreateShoalOfFish"] = isCreateShoalOfFish;
            section["fishTimer"] = fishTimer;
            section["shoalOfFishTimer"] = shoalOfFishTimer;
            section["bossTimer"] = bossTimer;
            return section;
        });
    }
}

}  // namespace fishing
