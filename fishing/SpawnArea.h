// What the single-fish areas and the shoal areas share: a rectangle of the sea
// (the node's rect) and the edge it lies on. Points are drawn in the area's own
// frame and handed out in world (canvas) units.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "fishing/CreateFishArrow.h"

namespace fishing {

// The centre of the area's rect, world units.
engine::Vec2 AreaCentre(const engine::Node& area);
// A point across the area: for Top and Bottom the centre's y and an x drawn
// across the width; for Right and Left the centre's x and a y drawn across the
// height. World units.
engine::Vec2 AreaPoint(const engine::Node& area, CreateFishArrow arrow, engine::Random& random);

// The game's random generator (core::Services().random), or a fixed fallback
// when none is installed.
engine::Random& FishingRandom();

}  // namespace fishing
