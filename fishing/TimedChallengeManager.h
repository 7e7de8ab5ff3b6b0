// The timed fishing challenge: its schedule, the invitation, the run against the clock and its
// rewards. Whether a challenge runs is the model's challengeData.isOpen.
#pragma once

#include "core/Manager.h"

namespace fishing {

class TimedChallengeManager : public core::Manager {
  public:
    explicit TimedChallengeManager(core::Game& game) : core::Manager(game) {}

    // One touched fish reached the challenge's progress bar.
    void UpdateChallengeProgress() {}
};

}  // namespace fishing
