#include "core/Game.h"

#include "core/Manager.h"

namespace core {

Game::Game(GameContext context) : context_(std::move(context)), operations_(context_.operations) {}

Game::~Game() {
    // No script can reach a manager that is going.
    operations_.RemoveAll();
    // Reverse order: later managers may refer to earlier ones while they go.
    while (!managers_.empty()) managers_.pop_back();
    lookup_.clear();
}

void Game::Begin() {
    if (begun_) return;
    // Set before the loops, so a nested call from a manager's Awake or Start also returns at once.
    begun_ = true;
    for (auto& manager : managers_) manager->Awake();
    // A separate pass, so a Start can use any other manager already awake: GameManager's Start,
    // for one, refreshes the UI and the sea manager.
    for (auto& manager : managers_) manager->Start();
}

void Game::Update(const engine::FrameTime& frame) {
    // Added order: the game manager's loop first, then spawning, then the rest.
    for (auto& manager : managers_) manager->Update(frame);
}

}  // namespace core
