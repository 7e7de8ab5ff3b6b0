/*
 * Runs a boss from its crossing to its catch. MoveToTarget darkens the sea and starts the swim;
 * touches of the trail come in through OnTriggerEnter and pass through BossDamage to
 * ReductionOfBlood, which at zero HP records the catch and hands over to FlyBarrel. That pays the
 * value, stops the swim and plays the flight in slow motion. The dark sea and the slow motion are
 * global effects, so isSeaDark_ and isFlying_ remember what this boss still has to undo, and
 * OnDetach settles it when the node goes early.
 */
#include "fishing/BossFish.h"

#include <algorithm>
#include <cmath>

#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/BagFace.h"
#include "core/faces/BonusFace.h"
#include "core/faces/SeaFace.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Image.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/Fish.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/SpawnArea.h"

namespace fishing {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kSlowMotionScale = 0.2f;

// The signed angle about z that turns the up vector onto `direction`, degrees.
float UpTowards(engine::Vec2 direction) {
    // Turning counter-clockwise is positive and up is zero: (0, 1) gives 0 and (1, 0) gives
    // atan2(-1, 0), which is -90 degrees.
    return std::atan2(-direction.x, direction.y) * kRadToDeg;
}

void SetGameTimeScale(float scale) {
    if (engine::Clock* clock = core::Services().clock) clock->SetTimeScale(scale);
}

}  // namespace

void BossFish::OnDetach() {
    // Destroyed mid-crossing or mid-flight (a sea change clears the bosses): the tweens
    // that would have undone the dark sea and the slow motion die with the node.
    if (isFlying_) SetGameTimeScale(1.0f);
    // A boss that ended normally has already cleared this flag in RestoreSea, so the sea is not
    // reset a second time.
    if (isSeaDark_) {
        core::GameManager* manager = core::GameManager::instance;
        if (manager) manager->GameObject().Get<core::SeaFace>().SetSeaNormal();
    }
}

void BossFish::Update(const engine::FrameTime& /*frame*/) {
    if (engine::Node* bar = GetNode().Find("hpBar")) {
        // The bar stays level and above the boss whatever its heading: its offset is
        // turned back by the boss's rotation too (its length never changes).
        const float degrees = GetNode().LocalRotation();
        const engine::Vec2 offset = bar->LocalPosition();
        // The length is read back from the offset written last frame, so only the direction may
        // change here. With the boss at 90 degrees and a lift of 100 the local offset becomes
        // (100, 0), which the boss's own rotation turns back to (0, 100).
        const float lift = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        const float radians = degrees * 3.14159265f / 180.0f;
        bar->SetLocalRotation(-degrees);
        bar->SetLocalPosition({lift * std::sin(radians), lift * std::cos(radians)});
    }
}

void BossFish::RestoreSea() {
    // The flag makes repeated calls harmless, and a boss that never darkened the sea leaves its
    // colour alone.
    if (!isSeaDark_) return;
    isSeaDark_ = false;
    core::GameManager* manager = core::GameManager::instance;
    if (manager) manager->GameObject().Get<core::SeaFace>().SetSeaNormal();
}

void BossFish::SetHp(const core::Money& hp) {
    bossHp = hp;
    nowHp = hp;
    RefreshHpBar();
}

void BossFish::RefreshHpBar() {
    engine::Node* fill = GetNode().Find("hpBar/fill");
    auto* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const double full = bossHp.ToDouble();
    // A full HP of zero shows an empty bar instead of dividing by zero. The clamp below matters
    // after the last hit, which can take nowHp under zero.
    const float amount =
        full > 0 ? static_cast<float>(nowHp.ToDouble()) / static_cast<float>(full) : 0.0f;
    image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void BossFish::MoveToTarget(engine::Vec2 target) {
    core::GameManager* manager = core::GameManager::instance;
    if (manager) manager->GameObject().Get<core::SeaFace>().SetSeaBlack();
    isSeaDark_ = true;
    engine::TweenRunner* runner = engine::TweenRunner::Of(GetNode());
    if (!runner) return;
    // The completion holds a handle and looks the boss up again, because the node may be gone
    // before the 22 seconds are over.
    const engine::NodeHandle self = GetNode().Handle();
    move_ = runner->Move(GetNode(), target, kBossCrossSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    auto* boss = self ? self->GetComponent<BossFish>() : nullptr;
                    if (!boss) return;
                    boss->RestoreSea();
                    self->Destroy();
                });
}

int BossFish::DrawNormalDamage(int fishExperience) {
    // The floor of 10 keeps the range from being empty at low experience: 0 is treated as 10 and
    // draws 8 to 11, while 100 draws 80 to 119.
    const int m = std::max(fishExperience, 10);
    const int low = static_cast<int>(static_cast<float>(m) * 0.8f);
    const int high = static_cast<int>(static_cast<float>(m) * 1.2f);
    return FishingRandom().RangeInt(low, high);
}

void BossFish::OnTriggerEnter(engine::Collider& /*self*/, engine::Collider& other) {
    if (other.CompareTag("Gestures")) BossDamage();
}

void BossFish::BossDamage() {
    // The trail can still touch the boss during its flight; this check keeps such a touch from
    // paying the catch again.
    if (isDeath) return;
    core::GameManager* manager = core::GameManager::instance;
    const int experience = manager ? manager->gameData.bookData.fishExperience : 0;
    const core::BossDamage hit = manager
                                     ? manager->GameObject().Get<core::BonusFace>().GetBossDamage(
                                           DrawNormalDamage(experience))
                                     : core::BossDamage{DrawNormalDamage(experience), false};
    if (manager) {
        FishCreaterManager& creater = manager->GameObject().Get<fishing::FishCreaterManager>();
        const float grow = hit.isCrit ? 1.5f : 0.5f;
        // The label is placed before the damage is applied, since a final hit goes straight on to
        // FlyBarrel, which turns the node and may destroy it.
        creater.PlayRisingLabel(GetNode().Position(), std::to_string(hit.damage),
                                hit.isCrit ? manager->colorRed : manager->colorWhite, {grow, grow},
                                moneyTextMoveY, 0.55f);
    }
    ReductionOfBlood(hit.damage);
}

void BossFish::ReductionOfBlood(int damage) {
    nowHp = nowHp - core::Money(damage);
    RefreshHpBar();
    if (core::AudioManager* audio = core::AudioManager::instance) audio->PlayShakeHaptic();
    // Landing exactly on zero is already a catch. Damage beyond the remaining HP is not carried
    // anywhere.
    if (nowHp > core::Money(0)) return;
    isDeath = true;
    if (engine::Node* bar = GetNode().Find("hpBar")) bar->SetActive(false);
    core::GameManager* manager = core::GameManager::instance;
    if (manager) {
        auto& bosses = manager->gameData.bookData.bossFishBookData;
        // Only the first catch of this entry adds the book item; isGet blocks later ones. An index
        // outside the book skips the entry but the flight still follows.
        if (index >= 0 && static_cast<std::size_t>(index) < bosses.size() &&
            !bosses[static_cast<std::size_t>(index)].isGet) {
            bosses[static_cast<std::size_t>(index)].isGet = true;
            manager->GameObject().Get<core::BagFace>().AddBagData(
                core::BagItemType::Book, core::FishBookType::Legend, index, 2, 0, false,
                core::GainType::SeaFishDouble);
        }
    }
    FlyBarrel();
}

void BossFish::FlyBarrel() {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    const auto& bosses = manager->gameData.bookData.bossFishBookData;
    if (index >= 0 && static_cast<std::size_t>(index) < bosses.size()) {
        const core::FishBookData& entry = bosses[static_cast<std::size_t>(index)];
        manager->AddMoney(manager->GameObject().Get<core::BonusFace>().GetFishActualValue(
            entry.value, entry.unit, true));
    }
    // The crossing would otherwise pull the boss off its flight and end it at the exit.
    move_.Kill();

    engine::Node& node = GetNode();
    const engine::NodeHandle self = node.Handle();
    engine::Node* barrel = manager->GetNowBoatBarrel();
    engine::TweenRunner* runner = engine::TweenRunner::Of(node);
    FishCreaterManager& creater = manager->GameObject().Get<fishing::FishCreaterManager>();
    // The value has been paid by now, so a missing barrel or runner costs only the show. Slow
    // motion has not started yet, which leaves just the sea to restore.
    if (!barrel || !runner) {
        RestoreSea();
        node.Destroy();
        return;
    }
    // The barrel's position is read once, so the heading, the distance and the flight time all
    // belong to this one point.
    const engine::Vec2 target = barrel->Position();
    const engine::Vec2 toward = target - node.Position();
    node.SetLocalRotation(UpTowards(toward));
    if (engine::Node* layer = creater.fishCaptureContent.Get()) node.SetParent(*layer, true);
    engine::Node* image = node.Find("image");
    if (image) {
        if (auto* picture = image->GetComponent<engine::Image>())
            picture->color = engine::Color::White();
    }

    const float distance =
        std::sqrt(toward.x * toward.x + toward.y * toward.y) / kCanvasUnitsPerSeaUnit;
    // The flight time grows with the distance: 4.4 sea units give d = 1 second of game time and h
    // = 0.5, the moment when growing turns into shrinking.
    const float d = distance / 2.2f * 0.5f;
    const float h = d / 2.0f;
    const float scale = node.LocalScale().x;
    engine::Sequence flight = runner->CreateSequence();
    flight.Insert(0.0f, runner->Scale(node, 1.5f * scale, h).SetEase(engine::Ease::Linear));
    if (image) {
        // The picture keeps its own turn about z (the sprite faces right, the boss swims up).
        const float turn = image->LocalRotation();
        // The picture tips to -60 degrees in 0.02 s, flattens over h and tips again over h. With d
        // = 1 the last tilt ends at 1.02, so the completion comes slightly after the move reaches
        // the barrel.
        const engine::Vec3 tilted{-60.0f, 0.0f, turn};
        flight.Insert(0.0f, runner->Tilt(*image, tilted, 0.02f).SetEase(engine::Ease::Linear));
        flight.Insert(0.02f,
                      runner->Tilt(*image, {0.0f, 0.0f, turn}, h).SetEase(engine::Ease::Linear));
        flight.Insert(h + 0.02f, runner->Tilt(*image, tilted, h).SetEase(engine::Ease::OutQuad));
    }
    // The growth is relative to the boss's own scale, but this end size is absolute: it shrinks to
    // 0.3 whatever it started from.
    flight.Insert(h, runner->Scale(node, 0.3f, h).SetEase(engine::Ease::Linear));
    flight.Insert(0.0f, runner->Move(node, target, d).SetEase(engine::Ease::Linear));
    flight.OnComplete([self] {
        auto* boss = self ? self->GetComponent<BossFish>() : nullptr;
        if (!boss) return;
        core::GameManager* gm = core::GameManager::instance;
        if (gm) gm->GameObject().Get<fishing::FishCreaterManager>().PlayBarrelLanding();
        // Both effects are undone and their flags cleared before Destroy, so OnDetach finds
        // nothing left to do.
        boss->isFlying_ = false;
        SetGameTimeScale(1.0f);
        boss->RestoreSea();
        self->Destroy();
    });
    isFlying_ = true;
    SetGameTimeScale(kSlowMotionScale);
}

}  // namespace fishing
