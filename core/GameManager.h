// The hub of the running game: the saved model, money, diamonds and the fish
// count, the per-frame loop (combo countdown, zoom, income per second, last-seen
// clock), the boat shown and the development keys.
#pragma once

#include "core/Manager.h"
#include "core/data/GameData.h"

namespace core {

class GameManager : public core::Manager {
  public:
    explicit GameManager(core::Game& game);
    ~GameManager() override;

    // The one GameManager of the running scene, or nullptr.
    static GameManager* instance;

    void Awake() override;

    // Writes the live model to the save file.
    void SaveGameData();

    // The saved model: the shipped content with the player's save laid over it.
    GameData gameData;
};

}  // namespace core
