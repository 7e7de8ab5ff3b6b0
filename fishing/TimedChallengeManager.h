// The timed fishing challenge: its schedule, the invitation, the run against the clock and its
// rewards.
#pragma once

#include "core/Manager.h"

namespace fishing {

class TimedChallengeManager : public core::Manager {
  public:
    explicit TimedChallengeManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace fishing
