// A shoal entry area: a rect on an edge of the sea where shoals start and end.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Clone.h"
#include "fishing/CreateFishArrow.h"

namespace fishing {

class CreateFishCheck final : public engine::Cloneable<CreateFishCheck> {
  public:
    CreateFishArrow arrow = CreateFishArrow::Left;

    // A point on the area's edge line, world units.
    engine::Vec2 RandomPoint(engine::Random& random) const;
};

}  // namespace fishing
