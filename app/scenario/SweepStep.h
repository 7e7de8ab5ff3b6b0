// The "sweep" step: {"sweep": 3} drags the touch trail in a zig-zag across the
// visible sea for 3 s of frames (pointer down, one move per frame, pointer up),
// as a player raking the water would. It starts in open water mid-sea, further
// along its path if a button lies there.
#pragma once

#include "engine/core/Math.h"

namespace app {

// Registers "sweep" with the scenario runner.
void RegisterSweepStep();

// Where the sweep is after `seconds`: back and forth across the sea every 0.4 s
// while drifting up and down the sea band every 3 s. Canvas units.
engine::Vec2 SweepPoint(float seconds);

}  // namespace app
