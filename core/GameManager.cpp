#include "core/GameManager.h"

#include "core/save/GameDataUtils.h"

namespace core {

GameManager* GameManager::instance = nullptr;

GameManager::GameManager(core::Game& game) : core::Manager(game) {}

GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    instance = this;
    gameData = GameDataUtils::LoadStartGameData();
}

void GameManager::SaveGameData() {
    GameDataUtils::SaveGameData(gameData);
}

}  // namespace core
