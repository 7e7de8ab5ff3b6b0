/*
 * Builds the node trees for the fish, bosses, texts, splashes, touch surface and fisher figures in
 * code, with fixed sizes, colours and settings. Each public builder hands the finished tree to its
 * caller as a unique_ptr and keeps no reference to it. BuildFishingTemplates gathers one fish and
 * one boss per sea point, the texts and the splashes under an inactive holder. BuildTouchSurface
 * makes the collider that FishSwarm looks for by tag, so the two must agree on that tag. Points
 * count from 1 in node and sprite names but from 0 in the size tables and in the indexes stored on
 * the components.
 */
#include "fishing/FishTemplates.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/Text.h"
#include "fishing/Angler.h"
#include "fishing/BossFish.h"
#include "fishing/Fish.h"
#include "fishing/GuestesDrag.h"

namespace fishing {
namespace {

// Drawn sizes of the sprites, canvas units (content/art/README.md).
constexpr std::array<engine::Vec2, kSeaPointCount> kFishSizes{{{240, 110},
                                                               {230, 160},
                                                               {210, 200},
                                                               {210, 250},
                                                               {320, 130},
                                                               {270, 140},
                                                               {250, 180},
                                                               {270, 210},
                                                               {250, 220},
                                                               {250, 200},
                                                               {230, 170},
                                                               {320, 150}}};
// Width comes first, as the sprite is drawn sideways; BuildBoss swaps the two for the collider.
// Rows are looked up by point - 1. If kSeaPointCount grows without new rows here, the code still
// compiles: missing rows are zero-filled, and those bosses would get a 0 by 0 collider. The same
// holds for kFishSizes and hitSize.
constexpr std::array<engine::Vec2, kSeaPointCount> kBossSizes{{{560, 420},
                                                               {600, 380},
                                                               {640, 320},
                                                               {640, 330},
                                                               {660, 330},
                                                               {680, 340},
                                                               {660, 310},
                                                               {660, 420},
                                                               {680, 320},
                                                               {600, 460},
                                                               {640, 500},
                                                               {700, 440}}};

// Pads the number to at least two digits, so "fish/fish_" and 3 give "fish/fish_03", which must
// match the sprite's name. The buffer holds 31 characters and the terminator; snprintf cuts off a
// longer result, so keep prefixes short.
std::string Numbered(const char* prefix, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02d", prefix, number);
    return buffer;
}

// Starts from a fresh RectTransform, so anchors and pivot go back to their defaults and whatever
// rect the node had is replaced.
void SetRect(engine::Node& node, engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform rect;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    node.SetRect(rect);
}

// Sets the look the texts share and returns the new component, so that the caller can chain the
// one thing that differs, its colour or its starting text.
engine::Text& AddText(engine::Node& node, float fontSize) {
    auto& text = node.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.bold = true;
    text.wrap = false;
    text.outlineWidth = 3.0f;
    text.outlineColor = {0.05f, 0.1f, 0.2f, 1.0f};
    return text;
}

// `point` must be from 1 to kSeaPointCount, as the table lookup has no range check of its own.
std::unique_ptr<engine::Node> BuildFish(int point) {
    auto fish = std::make_unique<engine::Node>(Numbered("fish_", point));
    auto& image = fish->AddComponent<engine::Image>();
    image.sprite = Numbered("fish/fish_", point);
    // The picture takes no pointer hits, so a fish doesn't get between the finger and the touch
    // surface.
    image.raycastTarget = false;
    // No collider: the sea's swarm tests the fish against the trail and the exits.
    auto& body = fish->AddComponent<Fish>();
    body.bookIndex = point - 1;
    // Four fifths of the drawn size, so a touch must land a little inside the picture's edge:
    // fish_01, drawn 240 by 110, gets 192 by 88.
    body.hitSize = kFishSizes[static_cast<std::size_t>(point - 1)] * 0.8f;
    return fish;
}

// The sprite sits on a child of its own so that its quarter turn leaves the root, the health bar
// and the collider unturned. `point` has the same range as in BuildFish.
std::unique_ptr<engine::Node> BuildBoss(int point) {
    auto boss = std::make_unique<engine::Node>(Numbered("boss_", point));
    const engine::Vec2 size = kBossSizes[static_cast<std::size_t>(point - 1)];
    engine::Node& picture = boss->CreateChild("image");
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = Numbered("boss/boss_", point);
    image.raycastTarget = false;
    // Bosses swim "up" their local y axis (the crossing turns them that way), so
    // the sideways sprite is turned a quarter.
    picture.SetLocalRotation(90.0f);
    engine::Node& bar = boss->CreateChild("hpBar");
    SetRect(bar, {0.0f, 0.0f}, {300.0f, 26.0f});
    auto& back = bar.AddComponent<engine::Image>();
    back.shape = engine::ImageShape::RoundedRect;
    back.cornerRadius = 13.0f;
    back.color = {0.1f, 0.1f, 0.15f, 0.8f};
    back.raycastTarget = false;
    engine::Node& fill = bar.CreateChild("fill");
    // Leaves a rim of 4 units around the fill: 292 by 18 inside 300 by 26. Both corner radii are
    // half the height, 9 and 13, which gives round ends; change them together with the heights.
    SetRect(fill, {0.0f, 0.0f}, {292.0f, 18.0f});
    auto& bloodImage = fill.AddComponent<engine::Image>();
    bloodImage.shape = engine::ImageShape::RoundedRect;
    bloodImage.cornerRadius = 9.0f;
    bloodImage.color = {0.86f, 0.2f, 0.2f, 1.0f};
    // Lets the bar shrink along its length by fill amount, without resizing the rect.
    bloodImage.fillMethod = engine::FillMethod::Horizontal;
    bloodImage.raycastTarget = false;
    // The quarter turn lays the sprite's width along y, so half of size.x reaches the picture's
    // end and 30 more clears it. For boss_01 that is 560 * 0.5 + 30 = 310.
    bar.SetLocalPosition({0.0f, size.x * 0.5f + 30.0f});
    auto& collider = boss->AddComponent<engine::BoxCollider>();
    collider.SetTag("Boss");
    // Width and height are swapped to match the turned picture, which the collider doesn't follow
    // by itself as it sits on the root. boss_01, drawn 560 by 420, gets 336 by 448.
    collider.size = {size.y * 0.8f, size.x * 0.8f};
    boss->AddComponent<BossFish>().index = point - 1;
    return boss;
}

// One burst of ten drops thrown upward in a wide fan and pulled back by gravity. The 0.8 second
// duration outlasts the longest drop life of 0.7, and the end colour differs from the start only
// in alpha, so drops fade out instead of vanishing.
std::unique_ptr<engine::Node> BuildSplash(const char* name, const char* sprite) {
    auto splash = std::make_unique<engine::Node>(name);
    auto& image = splash->AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    auto& drops = splash->AddComponent<engine::ParticleEmitter>();
    drops.settings.durationSeconds = 0.8f;
    drops.settings.burstCount = 10;
    drops.settings.lifetimeSeconds = {0.4f, 0.7f};
    drops.settings.speed = {200.0f, 420.0f};
    drops.settings.directionDegrees = 90.0f;
    drops.settings.spreadDegrees = 120.0f;
    drops.settings.startSize = {14.0f, 26.0f};
    drops.settings.endSizeFactor = 0.3f;
    drops.settings.gravity = {0.0f, -900.0f};
    drops.settings.startColor = {0.85f, 0.95f, 1.0f, 0.95f};
    drops.settings.endColor = {0.85f, 0.95f, 1.0f, 0.0f};
    drops.settings.sprite = "fx/sparkle";
    // Runs on real time, driven by the pooled effects of the fish creater.
    return splash;
}

}  // namespace

std::unique_ptr<engine::Node> BuildFishingTemplates() {
    auto holder = std::make_unique<engine::Node>("fishingTemplates");
    // Switched off before the first template is added, so that the templates join a tree that is
    // already inactive. A copy placed under an active parent isn't held back by this.
    holder->SetActive(false);
    engine::Node& fish = holder->CreateChild("fishPrefabs");
    engine::Node& bosses = holder->CreateChild("bossPrefabs");
    for (int point = 1; point <= kSeaPointCount; ++point) {
        // Fish and bosses are added in point order, so a template's place among its siblings
        // equals its bookIndex or index.
        fish.AddChild(BuildFish(point));
        bosses.AddChild(BuildBoss(point));
    }

    engine::Node& money = holder->CreateChild("moneyTextPrefab");
    SetRect(money, {0.0f, 0.0f}, {520.0f, 90.0f});
    AddText(money, 58.0f).color = {1.0f, 0.93f, 0.35f, 1.0f};

    engine::Node& batter = holder->CreateChild("batterTextPrefab");
    SetRect(batter, {0.0f, 0.0f}, {360.0f, 120.0f});
    engine::Node& count = batter.CreateChild("countText");
    SetRect(count, {-80.0f, 0.0f}, {200.0f, 90.0f});
    AddText(count, 54.0f).text = "(1)";
    engine::Node& multiple = batter.CreateChild("multipleText");
    SetRect(multiple, {90.0f, 0.0f}, {160.0f, 110.0f});
    AddText(multiple, 72.0f).text = "x1";
    engine::Node& mark = batter.CreateChild("maxMark");
    SetRect(mark, {90.0f, 70.0f}, {140.0f, 50.0f});
    AddText(mark, 40.0f).text = "MAX";
    // The batter text starts without its MAX mark; the mark has to be activated when it is wanted.
    mark.SetActive(false);

    holder->AddChild(BuildSplash("sprayEffect", "fx/splash"));
    holder->AddChild(BuildSplash("barrelSprayEffect", "fx/barrel_splash"));
    return holder;
}

// The rect's anchors span the whole parent with no size added, so the surface follows the parent's
// size. The pivot at the lower left puts the local origin in that corner.
std::unique_ptr<engine::Node> BuildTouchSurface() {
    auto surface = std::make_unique<engine::Node>("touchSurface");
    engine::RectTransform rect;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    surface->SetRect(rect);
    surface->AddComponent<engine::PointerHandler>();

    engine::Node& trail = surface->CreateChild("trail");
    auto& streak = trail.AddComponent<engine::ParticleEmitter>();
    streak.settings.looping = true;
    streak.settings.durationSeconds = 1.0f;
    // Particles are emitted by distance moved, not by time: 0.12 per unit is one about every 8
    // units, so a fast stroke is as dense as a slow one and a resting finger adds none.
    streak.settings.ratePerDistance = 0.12f;
    streak.settings.lifetimeSeconds = {0.25f, 0.4f};
    streak.settings.startSize = {46.0f, 60.0f};
    streak.settings.endSizeFactor = 0.1f;
    streak.settings.startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    streak.settings.endColor = {0.6f, 0.9f, 1.0f, 0.0f};
    streak.settings.sprite = "fx/trail";
    streak.clock = engine::ClockKind::Real;
    // The emitter loops, so it is stopped here and leaves no streak until it is started.
    streak.Stop(true);

    engine::Node& check = surface->CreateChild("collisionCheck");
    auto& circle = check.AddComponent<engine::CircleCollider>();
    // Must equal FishSwarm's touchTag, "Gestures" by default; with another tag the swarm would not
    // count this circle as a touch.
    circle.SetTag("Gestures");
    circle.radius = 45.0f;
    // Starts disabled, so the circle can't catch fish where it happens to lie before a stroke
    // begins.
    circle.enabled = false;

    auto& drag = surface->AddComponent<GuestesDrag>();
    // The drag component refers to both children by handle, so they have to be created first.
    drag.point = trail.Handle();
    drag.collisionCheck = check.Handle();
    return surface;
}

// The node name is unpadded while the sprite name has two digits: number 3 gives "fisher3" and
// "fisher/fisher_03".
std::unique_ptr<engine::Node> BuildFisherFigure(int number) {
    auto figure = std::make_unique<engine::Node>("fisher" + std::to_string(number));
    engine::Node& icon = figure->CreateChild("icon");
    auto& image = icon.AddComponent<engine::Image>();
    image.sprite = Numbered("fisher/fisher_", number);
    image.raycastTarget = false;
    // The scale is on the root and so applies to both children: the target's -500 below comes out
    // 300 units down in the parent's frame.
    figure->SetLocalScale(0.6f);
    auto& animator = figure->AddComponent<engine::Animator>();
    // Declares the trigger by name; code that fires it must use the same spelling, "Fish".
    animator.DeclareParameter("Fish", engine::AnimParamKind::Trigger);
    engine::Node& target = figure->CreateChild("target");
    target.SetLocalPosition({0.0f, -500.0f});
    figure->AddComponent<Angler>();
    return figure;
}

}  // namespace fishing
