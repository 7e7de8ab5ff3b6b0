#include "rewards/Box.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"
#include "rewards/TreasureHuntManager.h"

namespace rewards {
namespace {

engine::Vec2 Rotated(engine::Vec2 v, float degrees) {
    const float radians = degrees * engine::kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void PlayBoxSound() {
    if (core::AudioManager::instance) core::AudioManager::instance->PlayGetBoxAudio();
}

}  // namespace

void Box::InitBox(engine::Vec2 aTarget) {
    target = aTarget;
    timer = kSteerSeconds;
    isCaught_ = false;
}

void Box::Update(const engine::FrameTime& frame) {
    if (type == core::BagItemType::DriftingBottle) return;
    engine::Node& node = GetNode();
    const float dt = frame.gameDeltaSeconds;
    const float angle = node.LocalRotation();
    // The heading is the box's up direction, and that vector is applied in the box's own axes,
    // so it turns by the box's angle twice: a box aimed straight down (-90) moves straight down,
    // one aimed a little aside swerves twice as far aside.
    const engine::Vec2 up = Rotated({0.0f, 1.0f}, angle);
    node.SetLocalPosition(node.LocalPosition() + Rotated(up, angle) * (kSpeed * dt));

    timer -= dt;
    if (timer >= 0.0f) {
        const engine::Vec2 here = node.LocalPosition();
        const float degrees = std::atan2(target.y - here.y, target.x - here.x) / engine::kDegToRad;
        node.SetLocalRotation(degrees);
    }
    // The picture stays upright whatever the heading.
    if (engine::Node* picture = node.Find("picture")) {
        picture->SetLocalRotation(-node.LocalRotation());
    }
}

void Box::OnTriggerEnter(engine::Collider& /*self*/, engine::Collider& other) {
    if (isCaught_) return;
    engine::Node& node = GetNode();
    if (other.CompareTag("BoxDismiss")) {
        isCaught_ = true;  // gone until the pool hands it out again
        engine::ObjectPool& pool = engine::ObjectPool::Instance();
        if (pool.Holds(node)) {
            pool.Unspawn(node);
        } else {
            node.Destroy();
        }
        return;
    }
    if (!other.CompareTag("Gestures")) return;
    isCaught_ = true;
    PlayBoxSound();
    if (type == core::BagItemType::DriftingBottle) {
        core::GameManager* game = core::GameManager::instance;
        if (TreasureHuntManager* hunt =
                game ? game->GameObject().Find<TreasureHuntManager>() : nullptr) {
            hunt->driftingBottle = {};
            hunt->PlayGetDriftingBottleAnimation();
        }
        node.Destroy();
        return;
    }
    if (core::GameManager::instance) core::GameManager::instance->AddBagData(type);
    engine::ObjectPool::Instance().Unspawn(node);
}

}  // namespace rewards
