// A single-fish spawn area: a rect of the sea whose first child's rotation is the
// direction its fish swim. Arrow Right spreads fish along the area's height, Top
// along its width (the two areas of the sea use these two).
#pragma once

#include "engine/scene/Clone.h"
#include "fishing/CreateFishArrow.h"

namespace fishing {

class FishCreateController final : public engine::Cloneable<FishCreateController> {
  public:
    CreateFishArrow arrow = CreateFishArrow::Right;

    // Spawns one fish of the current sea point's template choice in this area.
    void CreateFish();
};

}  // namespace fishing
