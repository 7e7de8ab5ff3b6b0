// The settings panel: the music, sound and vibration switches and the language arrows.
#pragma once

#include "core/Manager.h"

namespace core {

class SettingManager : public core::Manager {
  public:
    explicit SettingManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace core
