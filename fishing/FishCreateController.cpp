/*
 * Places a single fish in its spawn area: picks a template and a point, turns the fish to the
 * area's heading, then resets it into the swarm.
 */
#include "fishing/FishCreateController.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "fishing/CreateFishCheck.h"
#include "fishing/Fish.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/SpawnArea.h"

namespace fishing {

void FishCreateController::CreateFish() {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    FishCreaterManager& creater = manager->GameObject().Get<fishing::FishCreaterManager>();
    engine::Node& area = GetNode();
    const engine::Vec2 at = AreaPoint(area, arrow, FishingRandom());
    Fish* fish = creater.TakeFish(creater.ChooseFishTemplate(), at);
    if (!fish) return;
    engine::Node& node = fish->GetNode();
    const float heading = area.ChildCount() > 0 ? area.Child(0)->Rotation() : 0.0f;
    // The heading is a world rotation, so the parent's is taken off: 90 under a layer turned by 10
    // gives 80.
    node.SetLocalRotation(heading - (node.Parent() ? node.Parent()->Rotation() : 0.0f));
    fish->InitFishNormal();
}

engine::Vec2 CreateFishCheck::RandomPoint(engine::Random& random) const {
    return AreaPoint(GetNode(), arrow, random);
}

}  // namespace fishing
