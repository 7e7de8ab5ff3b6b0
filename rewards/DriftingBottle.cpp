/*
 * Settles a bottle's trigger contacts by the other collider's tag: BoxDismiss removes it unpaid,
 * Gestures turns it into a bag item, and other tags leave it floating.
 */
#include "rewards/DriftingBottle.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/ObjectPool.h"

namespace rewards {

void DriftingBottle::OnTriggerEnter(engine::Collider& /*self*/, engine::Collider& other) {
    if (isCaught_) return;
    engine::Node& node = GetNode();
    if (other.CompareTag("BoxDismiss")) {
        isCaught_ = true;
        engine::ObjectPool& pool = engine::ObjectPool::Instance();
        // Only a node the pool holds can go back to it; any other bottle is destroyed.
        if (pool.Holds(node)) {
            pool.Unspawn(node);
        } else {
            node.Destroy();
        }
        return;
    }
    if (!other.CompareTag("Gestures")) return;
    isCaught_ = true;
    if (core::AudioManager::instance) core::AudioManager::instance->PlayGetBoxAudio();
    if (core::GameManager::instance) {
        core::GameManager::instance->AddBagData(core::BagItemType::DriftingBottle);
    }
    node.Destroy();
}

}  // namespace rewards
