// The one-off hints that point at the features the first time.
#pragma once

#include "core/Manager.h"

namespace ui {

class GuideManager : public core::Manager {
  public:
    explicit GuideManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace ui
