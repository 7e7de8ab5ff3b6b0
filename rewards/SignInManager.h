// The seven-day sign-in calendar.
#pragma once

#include "core/Manager.h"

namespace rewards {

class SignInManager : public core::Manager {
  public:
    explicit SignInManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
