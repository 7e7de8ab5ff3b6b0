// What the reward features put into the main screen's panels: the sign-in, the daily tasks,
// the treasure hunt and its details, the bag's list after a bag dialog, and the reward ad
// buttons to re-evaluate. Given to UiManager (its PanelCallbacks) once the game's managers are
// added.
#pragma once

namespace core {
class Game;
}

namespace rewards {

void ConnectPanels(core::Game& game);

}  // namespace rewards
