// Base of the managers that live on the "Game" scene object. Every manager is
// made with the Game that owns it and reaches the other managers through it.
// The Game wakes all of them, then starts all of them, then steps each once per
// frame in a fixed order (see Game.h).
#pragma once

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
    Game& game_;
};

}  // namespace core
