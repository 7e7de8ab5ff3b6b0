// The game's object pool is the engine's (engine/scene/ObjectPool.h): fish, money
// labels, combo labels and splash effects are kept there for reuse, and
// ObjectPool::Instance() is the one pool of the program.
#pragma once

#include "engine/scene/ObjectPool.h"

namespace fishing {

using ObjectPool = engine::ObjectPool;

}  // namespace fishing
