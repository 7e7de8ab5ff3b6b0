// The empty sea the window shows while no game scene is installed: a sky over a
// sea that darkens with depth, a few drifting waves at the horizon and bubbles
// rising through the water, all moving on the real clock so the frame loop is
// visibly alive.
#pragma once

namespace engine {
class Scene;
}

namespace app {

// Adds the "emptySea" subtree under the scene's root.
void BuildSeaBackdrop(engine::Scene& scene);

}  // namespace app
