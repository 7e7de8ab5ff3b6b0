// The development keys: they act only in a run started with --dev, where on a desktop
// keyboard "0" begins a new game, "1" adds 10^62 money and "9" five million diamonds.
// Without --dev a stray key must never wipe the player's game. Only the first matching key
// of that chain acts in a frame.
#pragma once

#include "core/Manager.h"

namespace app {

class DevKeys : public core::Manager {
  public:
    explicit DevKeys(core::Game& game) : core::Manager(game) {}

    void Update(const engine::FrameTime& frame) override;

  private:
    // Wipes the saved game and the preferences and saves a new game with its first task.
    // The money, diamonds and fish count of this run stay as they are: the next start reads
    // the erased store. Until then any change writes the running values back.
    void ResetToNewGame();
};

}  // namespace app
