// Builds the "Game" scene object with every manager of the game, in the order
// they wake, start and step.
#pragma once

#include <memory>

#include "core/Game.h"

namespace app {

std::unique_ptr<core::Game> MakeGame(core::GameContext context);

}  // namespace app
