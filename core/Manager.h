// Base of the managers that live on the "Game" scene object. Every manager is
// made with the Game that owns it and reaches the other managers through it.
// The Game wakes all of them, then starts all of them, then steps each once per
// frame in a fixed order (see Game.h).
#pragma once

#include <functional>

#include "engine/tasks/Owner.h"
#include "engine/time/Time.h"

namespace core {

class Game;

class Manager {
  public:
    explicit Manager(Game& game) : game_(game) {}
    virtual ~Manager() = default;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // Called once, in member order, before any manager starts: set instances,
    // read the model, look up nodes.
    virtual void Awake() {}
    // Called once after every manager has woken.
    virtual void Start() {}
    // Called every frame with the frame's times (game clock unless a rule says real).
    virtual void Update(const engine::FrameTime& /*frame*/) {}

  protected:
    // Runs `call` after `delaySeconds` on the game clock unless `owner` has gone by then. A
    // scene without a task runner (bare test scenes) runs it at once, so nothing waits forever.
    void After(float delaySeconds, std::function<void()> call, engine::Owner owner) const;

    Game& game_;
};

}  // namespace core
