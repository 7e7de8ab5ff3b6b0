/*
 * Sends floating rewards into the sea: five kinds of boxes, each on its own timer, and the
 * treasure bottle on request. Awake builds the layer with its bands and exits and one template per
 * kind; Start takes up the timers from saved times, and Update counts them on and calls CreateBox
 * when a period is full. From there the Box component steers the node and handles its catch or
 * exit, while tweens move the bottle, which is shared with TreasureHuntManager through
 * driftingBottle. Awake must come first, because CreateBox makes nothing without the layer and a
 * template.
 */
#include "rewards/BoxCreater.h"

#include <cmath>
#include <string>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/Box.h"
#include "rewards/TreasureHuntManager.h"

namespace rewards {

namespace {

using core::BagItemType;
using engine::Node;
using engine::Vec2;

// Where the boxes come and go, in the game canvas (1080 x 1920; the water ends at 1400).
constexpr Vec2 kTopBand{540.0f, 1300.0f};
// Only an aim for the boxes: they steer for 3 s at 50 units per second, about 150 units of the
// 1180 between the bands, and then keep their last heading until caught or taken back.
constexpr Vec2 kBottomBand{540.0f, 120.0f};
constexpr float kBandWidth = 800.0f;
constexpr Vec2 kBottleRest{760.0f, 1120.0f};
constexpr float kBoxScale = 1.3f;
// On screen this becomes 55 * 1.3 = 71.5 units, which also decides how far out a box is when it
// touches an exit.
constexpr float kBoxRadius = 55.0f;  // template units, before kBoxScale

// Asks the services at each call, so a generator set there later is used at once; the static one
// serves only while there is none.
engine::Random& Dice() {
    static engine::Random fallback;
    engine::Random* random = core::Services().random;
    return random ? *random : fallback;
}

// A band or point of the layer, placed like the sea's areas: anchored at the layer's
// bottom-left corner, so its position reads in canvas units.
Node& Band(Node& layer, const char* name, Vec2 position, Vec2 size) {
    Node& band = layer.CreateChild(name);
    band.EnsureRect();
    band.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    // The position means the band's middle, which RandomOnBand relies on when it spreads points to
    // both sides.
    band.SetPivot({0.5f, 0.5f});
    band.SetSizeDelta(size);
    band.SetAnchoredPosition(position);
    return band;
}

void AddExit(Node& exits, const char* name, Vec2 position, Vec2 size) {
    Node& exit = Band(exits, name, position, size);
    auto& collider = exit.AddComponent<engine::BoxCollider>();
    // Box::OnTriggerEnter recognises an exit by this tag alone.
    collider.SetTag("BoxDismiss");
    collider.size = size;
}

std::unique_ptr<Node> BuildTemplate(const char* name, const char* sprite, BagItemType type) {
    auto box = std::make_unique<Node>(name);
    // A pale bubble behind the picture sets a reward apart from the fish around it.
    Node& glow = box->CreateChild("glow");
    glow.EnsureRect();
    glow.SetSizeDelta({130.0f, 130.0f});
    auto& halo = glow.AddComponent<engine::Image>();
    halo.shape = engine::ImageShape::Circle;
    halo.color = engine::Color{1.0f, 1.0f, 0.85f, 0.45f};
    // Boxes are caught by their collider meeting the touch trail, so neither image needs to take
    // pointer input.
    halo.raycastTarget = false;
    // Box::Update finds this child by its name to keep it upright; under another name the picture
    // would turn with the heading. The round glow needs no such correction.
    Node& picture = box->CreateChild("picture");
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    auto& collider = box->AddComponent<engine::CircleCollider>();
    collider.SetTag("Box");
    collider.radius = kBoxRadius;
    // The type decides what the catch puts into the bag, and DriftingBottle also switches off the
    // Box's own movement.
    box->AddComponent<Box>().type = type;
    return box;
}

}  // namespace

BoxCreater::BoxCreater(core::Game& game) : core::Manager(game) {}

BoxCreater::~BoxCreater() = default;

void BoxCreater::Awake() {
    BuildLayer();
    if (engine::Scene* scene = game_.Context().scene) {
        if (auto* physics = scene->GetService<engine::PhysicsWorld>()) {
            // These are the two meetings Box::OnTriggerEnter acts on: the trail catches a box, an
            // exit takes it back.
            physics->SetTagsTouch("Box", "Gestures");
            physics->SetTagsTouch("Box", "BoxDismiss");
        }
    }
    RegisterOperations();
}

void BoxCreater::BuildLayer() {
    engine::Scene* scene = game_.Context().scene;
    // A scene that already holds the layer gets no second one.
    if (!scene || scene->Root().FindDeep("floatBoxContent")) return;
    Node& root = scene->Root();
    Node* canvas = root.FindDeep("gameCanvas");
    Node& parent = canvas ? *canvas : root;

    // The boxes zoom with the sea, over the fish.
    Node& layer = parent.CreateChild("floatBoxContent");
    layer.EnsureRect();
    layer.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the layer's origin in its bottom-left corner, the local positions of the bands equal
    // their canvas positions, and boxes can be placed with the same numbers.
    layer.SetPivot({0.0f, 0.0f});
    layer.SetSizeDelta({0.0f, 0.0f});
    layer.SetAnchoredPosition({0.0f, 0.0f});
    boxContent = layer.Handle();
    top = Band(layer, "top", kTopBand, {kBandWidth, 10.0f}).Handle();
    bottom = Band(layer, "bottom", kBottomBand, {kBandWidth, 10.0f}).Handle();
    driftingBottleTarget =
        Band(layer, "driftingBottleTarget", kBottleRest, {10.0f, 10.0f}).Handle();
    // Far enough out that a box leaves the screen before it is taken back.
    AddExit(layer, "exitBottom", {540.0f, -250.0f}, {3000.0f, 200.0f});
    // The side exits begin at x = -350 and x = 1430 and reach from y = -600 to 2000. A box touches
    // one with its centre 71.5 units before that edge, so it is already wholly outside the 0 to
    // 1080 screen.
    AddExit(layer, "exitLeft", {-450.0f, 700.0f}, {200.0f, 2600.0f});
    AddExit(layer, "exitRight", {1530.0f, 700.0f}, {200.0f, 2600.0f});

    // The inactive holder keeps the templates themselves out of play; only their copies in the
    // layer float and can be caught.
    Node& holder = root.CreateChild("boxTemplates");
    holder.SetActive(false);
    auto add = [&holder](std::unique_ptr<Node> made) {
        return holder.AddChild(std::move(made)).Handle();
    };
    moneyBox = add(BuildTemplate("moneyBox", "bag/icon_money", BagItemType::Money));
    // The other templates are not scaled here, because CreateBox and CreateDriftingBottle give
    // each copy the money box's scale.
    moneyBox->SetLocalScale(kBoxScale);
    diamondBox = add(BuildTemplate("diamondBox", "bag/icon_diamond", BagItemType::Diamond));
    good1Box = add(BuildTemplate("good1Box", "bag/icon_box_1", BagItemType::GoodLevel1));
    good2Box = add(BuildTemplate("good2Box", "bag/icon_box_2", BagItemType::GoodLevel2));
    good3Box = add(BuildTemplate("good3Box", "bag/icon_box_3", BagItemType::GoodLevel3));
    auto bottle = BuildTemplate("driftingBottle", "treasure/bottle", BagItemType::DriftingBottle);
    // Shown only while the bottle travels: CreateDriftingBottle looks it up by name and hides it
    // on arrival.
    Node& bubble = bottle->CreateChild("bubble");
    bubble.SetLocalPosition({-40.0f, 70.0f});
    auto& bubbleImage = bubble.AddComponent<engine::Image>();
    bubbleImage.sprite = "sea/bubble";
    bubbleImage.raycastTarget = false;
    driftingBottle = add(std::move(bottle));
}

// --- timers -------------------------------------------------------------------------------------

float BoxCreater::InitCreateTime(std::string_view key, float periodSeconds) {
    // Wall-clock time is used here so that the time spent away from the game counts toward the
    // next box.
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    std::int64_t stored = core::PlayerPrefsUtils::GetLong(key, 0);
    // A future anchor (the clock was set back, or the value is damaged) would start the timer
    // below zero; it is taken as no anchor at all.
    if (stored <= 0 || stored > now) {
        // One second back keeps the stored value in the past, so a first run starts its timer at 1
        // s for any period longer than that.
        stored = now - 1;
        core::PlayerPrefsUtils::SetLong(key, stored);
    }
    // Written as a negated test so that a NaN period is caught as well. A zero period would make
    // fmod return NaN, and a timer holding NaN never reaches its period.
    if (!(periodSeconds > 0.0f)) return 0.0f;
    // Whole periods that have passed are dropped, not made up for: 150 s since the stored time
    // with a period of 60 s gives 30, so one box comes 30 s later.
    return std::fmod(static_cast<float>(now - stored), periodSeconds);
}

void BoxCreater::Start() {
    moneyBoxTimer = InitCreateTime(core::Key::lastCreateMoneyTime, core::Config::moneyBoxTime);
    diamondBoxTimer =
        InitCreateTime(core::Key::lastCreateDiamondTime, core::Config::diamondBoxTime);
    good1BoxTimer = InitCreateTime(core::Key::lastCreateGood1Time, core::Config::good1BoxTime);
    good2BoxTimer = InitCreateTime(core::Key::lastCreateGood2Time, core::Config::good2BoxTime);
    good3BoxTimer = InitCreateTime(core::Key::lastCreateGood3Time, core::Config::good3BoxTime);
}

// From here on the timers count game seconds, unlike the wall-clock seconds they were started
// from.
void BoxCreater::Update(const engine::FrameTime& frame) {
    const float dt = frame.gameDeltaSeconds;
    CreateMoneyBoxCountDown(dt);
    CreateDiamondBoxCountDown(dt);
    CreateGoodBoxCountDown(dt);
}

void BoxCreater::CreateMoneyBoxCountDown(float deltaSeconds) {
    moneyBoxTimer += deltaSeconds;
    if (moneyBoxTimer >= core::Config::moneyBoxTime) {
        // Reset before the box is made and without carrying the excess over, so one long frame
        // gives one box at most, and the timer restarts even if CreateBox returns nothing. The
        // other kinds work the same way.
        moneyBoxTimer = 0.0f;
        CreateBox(moneyBox);
    }
}

void BoxCreater::CreateDiamondBoxCountDown(float deltaSeconds) {
    diamondBoxTimer += deltaSeconds;
    if (diamondBoxTimer >= core::Config::diamondBoxTime) {
        diamondBoxTimer = 0.0f;
        CreateBox(diamondBox);
    }
}

void BoxCreater::CreateGoodBoxCountDown(float deltaSeconds) {
    // The three levels count separately, so several equipment boxes can appear in the same frame.
    good1BoxTimer += deltaSeconds;
    if (good1BoxTimer >= core::Config::good1BoxTime) {
        good1BoxTimer = 0.0f;
        CreateBox(good1Box);
    }
    good2BoxTimer += deltaSeconds;
    if (good2BoxTimer >= core::Config::good2BoxTime) {
        good2BoxTimer = 0.0f;
        CreateBox(good2Box);
    }
    good3BoxTimer += deltaSeconds;
    if (good3BoxTimer >= core::Config::good3BoxTime) {
        good3BoxTimer = 0.0f;
        CreateBox(good3Box);
    }
}

// --- objects ------------------------------------------------------------------------------------

Vec2 BoxCreater::RandomOnBand(const engine::NodeHandle& band) const {
    const Node* node = band.Get();
    // Without the band the point falls back to the layer's origin.
    if (!node) return {};
    const Vec2 centre = node->LocalPosition();
    // For the top band this gives x from 540 - 400 = 140 to 940, with y fixed at 1300.
    const float half = node->Size().x / 2.0f;
    return {Dice().RangeFloat(centre.x - half, centre.x + half), centre.y};
}

engine::NodeHandle BoxCreater::CreateBox(const engine::NodeHandle& prefab) {
    Node* source = prefab.Get();
    Node* layer = boxContent.Get();
    if (!source || !layer) return {};
    // The pool may hand out a box that has floated before, so scale, heading, place and Box state
    // are all set again below.
    engine::NodeHandle taken =
        engine::ObjectPool::Instance().Spawn(*source, source->Name(), *layer);
    Node* node = taken.Get();
    if (!node) return {};
    node->SetLocalScale(moneyBox ? moneyBox->LocalScale() : source->LocalScale());
    // Box::Update moves before it turns, so from zero the box takes its first step upward and then
    // faces its target.
    node->SetLocalRotation(0.0f);
    node->SetLocalPosition(RandomOnBand(top));
    // Also clears the caught mark. Without it a reused box would ignore the trail and the exits,
    // and Floating would leave it out.
    if (Box* box = node->GetComponent<Box>()) box->InitBox(RandomOnBand(bottom));
    core::PlayerPrefsUtils::SetLong(core::Key::lastCreateMoneyTime,
                                    core::BaseUtils::GetTimeStamp(true));
    return taken;
}

engine::NodeHandle BoxCreater::CreateDriftingBottle() {
    return CreateDriftingBottle(driftingBottle);
}

engine::NodeHandle BoxCreater::CreateDriftingBottle(const engine::NodeHandle& prefab) {
    TreasureHuntManager* hunt = game_.Find<TreasureHuntManager>();
    // Two bottles at once would hand out two fragments for one sea.
    if (hunt && hunt->driftingBottle) return hunt->driftingBottle;
    Node* source = prefab.Get();
    Node* layer = boxContent.Get();
    if (!source || !layer) return {};
    // A plain clone and not a pooled node, because Box destroys a caught bottle instead of giving
    // it back.
    Node& node = layer->AddChild(engine::Clone(*source));
    node.SetActive(true);
    node.SetLocalScale(moneyBox ? moneyBox->LocalScale() : source->LocalScale());
    node.SetLocalPosition(RandomOnBand(top));
    // The target has no effect on a bottle, since Box::Update returns early for this type; the
    // tween below does the moving.
    if (Box* box = node.GetComponent<Box>()) box->InitBox(node.LocalPosition());
    engine::NodeHandle handle = node.Handle();
    // Box::OnTriggerEnter empties this handle on the catch, which lets the next call make a new
    // bottle.
    if (hunt) hunt->driftingBottle = handle;

    const Node* rest = driftingBottleTarget.Get();
    engine::TweenRunner* runner = engine::TweenRunner::Of(node);
    // The bottle then stays on the top band, already registered with the hunt.
    if (!rest || !runner) return handle;
    runner->Move(node, rest->Position(), kBottleFloatSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(handle)
        .OnComplete([handle] {
            // The bottle may be caught and destroyed before this runs, so it is looked up again
            // through the handle.
            Node* bottle = handle.Get();
            engine::TweenRunner* bob = bottle ? engine::TweenRunner::Of(*bottle) : nullptr;
            if (!bob) return;
            if (Node* bubble = bottle->Find("bubble")) bubble->SetActive(false);
            // Starts only after the move has ended, so the two tweens do not both set the
            // position; it repeats until the bottle is gone.
            bob->ShakePosition(*bottle, kBottleBobSeconds, {kBottleBobStrength, kBottleBobStrength},
                               10, 90.0f, false)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1)
                .SetLink(handle);
        });
    return handle;
}

std::vector<Node*> BoxCreater::Floating() const {
    std::vector<Node*> floating;
    const Node* layer = boxContent.Get();
    if (!layer) return floating;
    for (const auto& child : layer->Children()) {
        // Nodes waiting to be destroyed or switched off can still be children of the layer but no
        // longer float.
        if (child->IsDestroyed() || !child->IsActiveSelf()) continue;
        const Box* box = child->GetComponent<Box>();
        // The bands and exits have no Box and drop out here; a bottle has one and is counted. The
        // pointers are good only for immediate use.
        if (box && !box->IsCaught()) floating.push_back(child.get());
    }
    return floating;
}

int BoxCreater::FloatingBoxCount() const {
    return static_cast<int>(Floating().size());
}

Vec2 BoxCreater::FloatingBoxPosition(int index) const {
    const std::vector<Node*> floating = Floating();
    // An index out of range gives (0, 0) and no error, so a script should check FloatingBoxCount
    // first. Indexes shift as boxes come and go.
    if (index < 0 || static_cast<std::size_t>(index) >= floating.size()) return {};
    return floating[static_cast<std::size_t>(index)]->Position();
}

void BoxCreater::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    const auto create = [this, &ops](const char* name, engine::NodeHandle BoxCreater::*field) {
        // Keeps the member pointer and not the handle, so the template is read when the script
        // calls. The new box's handle is dropped, and the timers are left as they are.
        ops.Add(std::string("BoxCreater.") + name, [this, field] { CreateBox(this->*field); });
    };
    create("CreateMoneyBox", &BoxCreater::moneyBox);
    create("CreateDiamondBox", &BoxCreater::diamondBox);
    create("CreateGood1Box", &BoxCreater::good1Box);
    create("CreateGood2Box", &BoxCreater::good2Box);
    create("CreateGood3Box", &BoxCreater::good3Box);
    ops.Add("BoxCreater.CreateDriftingBottle", [this] { CreateDriftingBottle(); });
    ops.Add("BoxCreater.FloatingBoxCount", [this] { return FloatingBoxCount(); });
    ops.Add("BoxCreater.FloatingBoxX", [this](int index) { return FloatingBoxPosition(index).x; });
    ops.Add("BoxCreater.FloatingBoxY", [this](int index) { return FloatingBoxPosition(index).y; });
    ops.Add("BoxCreater.MoneyBoxTimer", [this] { return moneyBoxTimer; });
    ops.Add("BoxCreater.DiamondBoxTimer", [this] { return diamondBoxTimer; });
    ops.Add("BoxCreater.Good1BoxTimer", [this] { return good1BoxTimer; });
    ops.Add("BoxCreater.Good2BoxTimer", [this] { return good2BoxTimer; });
    ops.Add("BoxCreater.Good3BoxTimer", [this] { return good3BoxTimer; });
}

}  // namespace rewards
