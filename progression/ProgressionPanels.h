// What the progression features put into the main screen's panels: the sea drawn anew when the
// sea dialog closes on another sea, the fish book's list and the VIP pop-ups. Given to
// UiManager (its PanelCallbacks) once the game's managers are added.
#pragma once

namespace core {
class Game;
}

namespace progression {

void ConnectPanels(core::Game& game);

}  // namespace progression
