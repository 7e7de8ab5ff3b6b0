// The runner's own steps: advance, wall, restart, screenshot, dump, expect, tap,
// drag, key and call. Registered once, before any module's steps.
#pragma once

namespace app {

void RegisterBuiltinSteps();

}  // namespace app
