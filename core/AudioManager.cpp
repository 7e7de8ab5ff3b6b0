#include "core/AudioManager.h"

namespace core {

AudioManager* AudioManager::instance = nullptr;

AudioManager::AudioManager() {
    instance = this;
}

AudioManager::~AudioManager() {
    if (instance == this) instance = nullptr;
}

}  // namespace core
