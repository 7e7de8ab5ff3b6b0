/*
 * Hands a manager's delayed call to the scene's TaskRunner along with its owner, or makes the call
 * before returning when there is none.
 */
#include "core/Manager.h"

#include "core/Game.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"

namespace core {

void Manager::After(float delaySeconds, std::function<void()> call, engine::Owner owner) const {
    engine::Scene* scene = game_.Context().scene;
    if (auto* tasks = scene ? scene->GetService<engine::TaskRunner>() : nullptr) {
        tasks->After(delaySeconds, std::move(call), std::move(owner));
    } else {
        call();
    }
}

}  // namespace core
