// GameManager: the scene side - node lookup, the boat shown, the zoom, the start
// animations, the sea-change transition, the shoal combo label, the challenge
// effect and clearing fish and bosses.
#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/SkillsUtils.h"
#include "core/faces/ChallengeFace.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"

namespace core {
namespace {

// Zoom per frame: the step is per frame, not per second, so the zoom follows the
// frame rate.
constexpr float kZoomStep = 0.005f;
// Each boat level above the first shows that much more of the sea.
constexpr float kZoomPerBoatLevel = 0.05f;
// Where nothing tells how many levels there are: the deepest level whose scale is above 0.
constexpr int kLevelsOfPositiveZoom = 20;
// Real seconds the waves and bubbles of a sea change show.
constexpr float kBoatWavesSeconds = 4.6f;

// The label starts in this yellow and turns to kComboMaxed once the multiple reaches its cap.
// CaptureShoalOfFish sets the yellow again at a new combo, as a pooled label may still have the
// other colour.
const engine::Color kComboYellow{1.0f, 0.8901961f, 0.04313726f, 1.0f};
const engine::Color kComboMaxed{0.9686275f, 0.3098039f, 0.1372549f, 1.0f};

// Gives null both for a missing child and for a child without a Text, so callers need one check
// and a label prefab may leave parts out.
engine::Text* LabelText(engine::Node& label, const char* child) {
    engine::Node* node = label.Find(child);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

void SetLabelText(engine::Node& label, const char* child, std::string text) {
    if (auto* widget = LabelText(label, child)) widget->SetText(std::move(text));
}

// The count and the multiple of the combo label share one colour.
void SetComboColour(engine::Node& label, const engine::Color& color) {
    for (const char* child : {"countText", "multipleText"}) {
        if (auto* widget = LabelText(label, child)) widget->color = color;
    }
}

// Keeps the order of the children, which gives the index its meaning: in boats, child 0 is level
// 1. A null parent gives an empty list, so the result of a failed lookup can be passed straight
// in.
std::vector<engine::NodeHandle> ChildHandles(const engine::Node* parent) {
    std::vector<engine::NodeHandle> handles;
    if (parent == nullptr) return handles;
    for (const auto& child : parent->Children()) handles.push_back(child->Handle());
    return handles;
}

}  // namespace

// Fills the handles the rest of the class works with. A name that isn't found leaves an empty
// handle, so the methods below test what Get() returns before they use a node. Without a scene the
// handles keep what they had.
void GameManager::FindSceneNodes() {
    engine::Scene* scene = game_.Context().scene;
    if (scene == nullptr) return;
    const engine::Node& root = scene->Root();
    std::string missing;
    const auto find = [&](const char* name) {
        engine::Node* node = root.FindDeep(name);
        // The separator goes in front of a name unless it is the first, which gives "boats,
        // bossContent" with no comma at either end.
        if (node == nullptr) missing.append(missing.empty() ? "" : ", ").append(name);
        return node ? node->Handle() : engine::NodeHandle();
    };
    gameCanvas = find("gameCanvas");
    seaBackdrop = find("seaBackdrop");
    boatsRoot = find("boats");
    boats = ChildHandles(boatsRoot.Get());
    fishCaptureContent = find("fishCaptureContent");
    fishContent = find("fishContent");
    bossContent = find("bossContent");
    automaticFishContent = find("automaticFishContent");
    sprayEffect = find("sprayEffect");
    barrelSprayEffect = find("barrelSprayEffect");
    upgradeLight = find("upgradeLight");
    challengeEffect = find("challengeEffect");
    effectTarget = find("effectTarget");
    fishPrefabs = ChildHandles(find("fishPrefabs").Get());
    bossPrefabs = ChildHandles(find("bossPrefabs").Get());
    moneyTextPrefab = find("moneyTextPrefab");
    batterTextPrefab = find("batterTextPrefab");
    // One line for all of them: test scenes leave most out on purpose.
    if (!missing.empty() && !loggedMissingNodes_) {
        // Set before logging and not cleared here, so a second lookup by the same manager stays
        // quiet.
        loggedMissingNodes_ = true;
        engine::LogInfo("GameManager: not in the scene: " + missing);
    }
}

// The boat of boatIndex, which is the saved level minus 1 and so can be -1 or past the last boat.
// The range is tested before the cast, as -1 would become a huge index.
engine::Node* GameManager::CurrentBoat() const {
    if (boatIndex < 0 || boatIndex >= static_cast<int>(boats.size())) return nullptr;
    return boats[static_cast<std::size_t>(boatIndex)].Get();
}

// --- start animations -----------------------------------------------------------------

void GameManager::StartBoatRocking() {
    // Goes through the whole list and not just the boat shown, so a boat that ShowBoat switches on
    // after an upgrade has had its sway set up too.
    for (const auto& handle : boats) {
        engine::Node* boat = handle.Get();
        auto* runner = boat ? engine::TweenRunner::Of(*boat) : nullptr;
        if (runner == nullptr) continue;
        // One gentle sway per 3 s, played back and forth for good.
        runner->ShakeRotation(*boat, 3.0f, 1.0f, 1, 0.0f, false)
            .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
    }
}

void GameManager::StartFisherBobbing() {
    engine::Node* fishers = automaticFishContent.Get();
    if (fishers == nullptr) return;
    for (const auto& child : fishers->Children()) {
        auto* runner = engine::TweenRunner::Of(*child);
        if (runner == nullptr) return;
        runner->ShakePosition(*child, 1.5f, engine::Vec2{15.0f, 15.0f})
            .SetLoops(engine::kLoopForever, engine::LoopType::Restart);
        // One full turn in 4 s, or 90 degrees a second. The end angle looks the same as the start,
        // so the restart shows no jump; the linear ease keeps the speed even across it.
        if (engine::Node* icon = child->Find("icon")) {
            runner->Rotate(*icon, icon->LocalRotation() - 360.0f, 4.0f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(engine::kLoopForever, engine::LoopType::Restart);
        }
    }
}

// Brings the canvas to scale 1 in a second, then runs the offline income check. The callback
// captures this, which is why both the tween and the timer are tied to life_.
void GameManager::StartCanvasAnimation() {
    engine::Node* canvas = gameCanvas.Get();
    auto* runner = canvas ? engine::TweenRunner::Of(*canvas) : nullptr;
    if (runner != nullptr) {
        runner->Scale(*canvas, 1.0f, 1.0f).SetLink(engine::Owner(life_)).OnComplete([this] {
            CheckOfflineRevenue();
        });
        // Leaves here so that the check is scheduled once, by the tween or by the timer below.
        return;
    }
    // No canvas to animate: the check still comes a second after the start.
    After(
        1.0f, [this] { CheckOfflineRevenue(); }, life_);
}

// --- boat and zoom ------------------------------------------------------------------------

void GameManager::InitBoat() {
    ShowBoat();
    SetBoatPerspective();
}

// Level 1 shows boats[0]. Setting boatIndex here is what CurrentBoat and the barrel lookup rely
// on, so a changed level reaches them after this call. With a level past the list no boat stays
// active.
void GameManager::ShowBoat() {
    boatIndex = gameData.boatData.boatLevel - 1;
    for (std::size_t i = 0; i < boats.size(); ++i) {
        if (engine::Node* boat = boats[i].Get()) {
            boat->SetActive(static_cast<int>(i) == boatIndex);
        }
    }
}

// The canvas scale that belongs to the saved boat level: 1 at level 1 and 0.05 less for each
// further level, so level 3 gives 1 - 0.05 * 2 = 0.9.
float GameManager::BoatLevelZoom() const {
    // The boat objects are the levels there are; a level from anywhere else (a hand-edited
    // save, a script) past them would drive the canvas scale to zero and below.
    int levels = gameData.boatData.boatMaxLevel;
    // The smaller of the two counts wins: a maximum of 12 with 8 boats gives 8. A maximum of 0 or
    // less is ignored and the boats alone decide.
    if (!boats.empty()) {
        const int shown = static_cast<int>(boats.size());
        levels = levels > 0 ? std::min(levels, shown) : shown;
    }
    // Must come before the clamp, whose upper bound may not lie below its lower bound of 1. With
    // 20 levels a saved level of 25 counts as 20 and gives 1 - 0.05 * 19 = 0.05.
    if (levels <= 0) levels = kLevelsOfPositiveZoom;
    const int level = std::clamp(gameData.boatData.boatLevel, 1, levels);
    return 1.0f - kZoomPerBoatLevel * static_cast<float>(level - 1);
}

// Sets the target and a flag and leaves the scale alone; PerspectiveChanges then walks the canvas
// there, one step a call.
void GameManager::SetBoatPerspective() {
    wideningAngleValue = BoatLevelZoom();
    isOpenSmaller = true;
}

void GameManager::WideningAngleOfView() {
    SetBoatPerspective();
}

// The same target, approached from below. If the canvas is already at or above it,
// PerspectiveChanges clears the flag without growing the canvas.
void GameManager::BigWideningAngleOfView() {
    wideningAngleValue = BoatLevelZoom();
    isOpenBigger = true;
}

// Reads x alone, as the zoom sets one scale for both axes. Without a canvas the answer is 1, the
// unzoomed value.
float GameManager::GetCanvasScaler() const {
    const engine::Node* canvas = gameCanvas.Get();
    return canvas ? canvas->LocalScale().x : 1.0f;
}

// Takes one zoom step per call. One boat level is 0.05 of scale, so it takes about ten calls at
// 0.005 each. The flag falls on the call that finds the target reached or passed, so the scale may
// end up to a step beyond it.
void GameManager::PerspectiveChanges() {
    engine::Node* canvas = gameCanvas.Get();
    if (canvas == nullptr) {
        // Nothing to zoom: the animation is over at once.
        isOpenSmaller = isOpenBigger = false;
        return;
    }
    float scale = canvas->LocalScale().x;
    if (isOpenSmaller) {
        if (scale > wideningAngleValue) {
            scale -= kZoomStep;
        } else {
            isOpenSmaller = false;
        }
    }
    if (isOpenBigger) {
        if (scale < wideningAngleValue) {
            scale += kZoomStep;
        } else {
            isOpenBigger = false;
        }
    }
    // Compared with the scale read at the top, so a call that made no step doesn't write to the
    // canvas.
    if (scale != canvas->LocalScale().x) canvas->SetLocalScale(scale);
    KeepSeaBackdropUnzoomed();
}

void GameManager::KeepSeaBackdropUnzoomed() {
    // The sea and the sky are the far backdrop of the camera: zooming out shows more of
    // them, so they keep their size on the screen and cover the whole view at every zoom.
    // Every frame, as the start animation and scripts scale the canvas as well.
    const engine::Node* canvas = gameCanvas.Get();
    engine::Node* backdrop = seaBackdrop.Get();
    if (canvas == nullptr || backdrop == nullptr) return;
    const engine::Vec2 zoom = canvas->LocalScale();
    // A canvas that starts its animation at scale 0 has no inverse; the backdrop keeps its last
    // scale until the canvas has some size.
    if (zoom.x <= 0 || zoom.y <= 0) return;
    // The inverse cancels the zoom: a canvas at 0.8 gives 1.25, and 0.8 * 1.25 = 1.
    const engine::Vec2 unzoomed{1.0f / zoom.x, 1.0f / zoom.y};
    if (backdrop->LocalScale() != unzoomed) backdrop->SetLocalScale(unzoomed);
}

engine::Node* GameManager::GetNowBoatBarrel() const {
    engine::Node* boat = CurrentBoat();
    return boat ? boat->Find("barrel") : nullptr;
}

// Plays the light, swaps the boat and then widens the view. The new boat shows at once, while the
// zoom waits for the half-second scale of the boats node, so the two don't run together.
void GameManager::UpgradeBoat() {
    engine::Node* light = upgradeLight.Get();
    if (auto* runner = light ? engine::TweenRunner::Of(*light) : nullptr) {
        light->SetLocalScale(0.0f);
        // With no duration this makes the light fully visible first; the fade to 0 below then runs
        // over the same 0.3 s as the growth to 3.
        runner->Fade(*light, 1.0f, 0.0f);
        runner->Scale(*light, 3.0f, 0.3f).SetEase(engine::Ease::Linear);
        runner->Fade(*light, 0.0f, 0.3f).SetEase(engine::Ease::Linear);
    }
    ShowBoat();
    engine::Node* boatsNode = boatsRoot.Get();
    auto* runner = boatsNode ? engine::TweenRunner::Of(*boatsNode) : nullptr;
    // Without a runner there is no completion to wait for, so the zoom starts right away.
    if (runner == nullptr) {
        WideningAngleOfView();
        return;
    }
    runner->Scale(*boatsNode, 1.0f, 0.5f).SetLink(engine::Owner(life_)).OnComplete([this] {
        WideningAngleOfView();
    });
}

// --- sea change -------------------------------------------------------------------------------

void GameManager::ShowBoatWaves() {
    isGoNextSea = true;
    // Taken from the save again, so that CurrentBoat finds the boat of the present level even if
    // ShowBoat hasn't run since it changed. It doesn't switch boats on or off.
    boatIndex = gameData.boatData.boatLevel - 1;
    if (engine::Node* boat = CurrentBoat()) {
        if (engine::Node* waves = boat->Find("waves")) {
            waves->SetActive(true);
            if (auto* animator = waves->GetComponent<engine::Animator>()) animator->Play("Idle");
        }
        if (engine::Node* bubbles = boat->Find("bubbles")) {
            bubbles->SetActive(true);
            engine::PlayEmitters(*bubbles);
        }
    }
    // Set even when the boat has no waves or bubbles, so the transition has its full length with
    // or without them.
    goNextSeaSecondsLeft_ = kBoatWavesSeconds;
}

// Undoes ShowBoatWaves. The time left and the flag are cleared before the boat is looked up, so
// the sea change ends even if there is no boat to tidy.
void GameManager::EndBoatWaves() {
    goNextSeaSecondsLeft_ = 0;
    isGoNextSea = false;
    if (engine::Node* boat = CurrentBoat()) {
        if (engine::Node* waves = boat->Find("waves")) waves->SetActive(false);
        if (engine::Node* bubbles = boat->Find("bubbles")) bubbles->SetActive(false);
    }
    isCreateBoss = false;  // the new sea point gets its own boss
}

// --- fish and bosses ------------------------------------------------------------------------

void GameManager::ClearAllFishAndBoss() {
    ClearAllFish();
    ClearAllBoss();
}

// Fish come from the pool and go back to it. Inactive ones are passed over, so a fish that is
// already switched off isn't handed back a second time.
void GameManager::ClearAllFish() {
    engine::Node* layer = fishContent.Get();
    if (layer == nullptr) return;
    auto& pool = engine::ObjectPool::Instance();
    for (const auto& fish : layer->Children()) {
        if (fish->IsActiveSelf()) pool.Unspawn(*fish);
    }
}

// Unlike fish, bosses are destroyed and not pooled, whether they are active or not.
void GameManager::ClearAllBoss() {
    engine::Node* layer = bossContent.Get();
    if (layer == nullptr) return;
    for (const auto& boss : layer->Children()) boss->Destroy();
}

// --- shoal combo --------------------------------------------------------------------------------

int GameManager::CaptureShoalOfFish(engine::Vec2 position) {
    // Each catch starts the time again, so a combo lasts as long as the gap between two catches
    // stays below _batterTime.
    batterTimer = _batterTime;
    engine::Node* layer = fishCaptureContent.Get();
    const engine::Node* prefab = batterTextPrefab.Get();
    // A label is made at the first catch of a combo. If the layer or the prefab is missing then,
    // the combo runs to its end without one; the count and the returned multiple work the same.
    if (captureShoalOfFishNum == 0 && layer && prefab) {
        shoalOfFishBatterText =
            engine::ObjectPool::Instance().Spawn(*prefab, prefab->Name(), *layer);
        if (engine::Node* label = shoalOfFishBatterText.Get()) {
            label->SetPosition(position);
            label->SetLocalScale(prefab->LocalScale());
            if (engine::Node* mark = label->Find("maxMark")) mark->SetActive(false);
            SetComboColour(*label, kComboYellow);
        }
    }
    engine::Node* label = shoalOfFishBatterText.Get();
    if (label) label->SetAsLastSibling();

    // Raised before the lookup, so the first fish of a combo asks for the multiple of 1 and not of
    // 0.
    ++captureShoalOfFishNum;
    if (label) SetLabelText(*label, "countText", "(" + std::to_string(captureShoalOfFishNum) + ")");

    int multiple = SkillsUtils::GetShoalOfFishDoubleNum(captureShoalOfFishNum);
    const int maxMultiple = SkillsUtils::GetShoalFishDoubleMax();
    if (multiple >= maxMultiple) {
        multiple = maxMultiple;
        if (label) {
            if (engine::Node* mark = label->Find("maxMark")) mark->SetActive(true);
            SetComboColour(*label, kComboMaxed);
        }
    }
    if (label) {
        // Grows by 0.15 for each multiple above 1, so x3 gives 1.3. The test below keeps the label
        // from shrinking when it is already that large.
        const float size = 1.0f + 0.15f * static_cast<float>(multiple - 1);
        if (label->LocalScale().x < size) {
            if (auto* runner = engine::TweenRunner::Of(*label)) {
                runner->Scale(*label, size, 0.2f).SetEase(engine::Ease::Linear);
            }
        }
        SetLabelText(*label, "multipleText", "x" + std::to_string(multiple));
    }
    // Already cut to the maximum, so a caller can multiply a fish's value by it as it stands.
    return multiple;
}

// A timer at or below 0 means no combo is running. The second test therefore holds just on the
// call that takes the timer across 0, and the label is given back once.
void GameManager::BatterCountDown(float frameSeconds) {
    if (batterTimer <= 0) return;
    batterTimer -= frameSeconds;
    if (batterTimer <= 0) {
        engine::ObjectPool::Instance().Unspawn(shoalOfFishBatterText);
        // The pool may hand the node to someone else now, so the old handle must go. The count of
        // 0 makes the next catch ask for a new label.
        shoalOfFishBatterText = engine::NodeHandle();
        captureShoalOfFishNum = 0;
    }
}

// --- timed challenge
// ------------------------------------------------------------------------------

void GameManager::CreateChallengeEffect(engine::Vec2 position) {
    // Does nothing unless a challenge is open. Otherwise the fish is reported once on whichever
    // way the method takes: at once where no effect can fly, or when the effect arrives.
    if (!gameData.challengeData.isOpen) return;
    engine::Node* layer = fishContent.Get();
    const engine::Node* prefab = challengeEffect.Get();
    const engine::Node* target = effectTarget.Get();
    auto& challenge = game_.Get<ChallengeFace>();
    if (layer == nullptr || prefab == nullptr || target == nullptr) {
        // Without the effect the fish still counts.
        challenge.UpdateChallengeProgress();
        return;
    }
    engine::NodeHandle effect =
        engine::ObjectPool::Instance().Spawn(*prefab, prefab->Name(), *layer);
    engine::Node* node = effect.Get();
    auto* runner = node ? engine::TweenRunner::Of(*node) : nullptr;
    if (runner == nullptr) {
        challenge.UpdateChallengeProgress();
        return;
    }
    node->SetPosition(position);
    node->SetLocalScale(prefab->LocalScale());
    runner->Move(*node, target->Position(), 0.15f)
        .SetEase(engine::Ease::Linear)
        .SetLink(engine::Owner(life_))
        .OnComplete([this, effect] {
            // Holds the handle and not the node pointer, as the node could be gone by the time the
            // 0.15 s are over.
            engine::ObjectPool::Instance().Unspawn(effect);
            game_.Get<ChallengeFace>().UpdateChallengeProgress();
        });
}

}  // namespace core
