// The main screen: its regions, the catalogue of panels with their show and hide animations, and
// the money and diamond counters.
#pragma once

#include "core/Manager.h"

namespace ui {

class UiManager : public core::Manager {
  public:
    explicit UiManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace ui
