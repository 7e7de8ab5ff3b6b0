// What the catch needs of the timed challenge: one more fish towards it. The timed
// challenge implements it (fishing/TimedChallengeManager.h).
#pragma once

namespace core {

class ChallengeFace {
  public:
    virtual void UpdateChallengeProgress() = 0;

  protected:
    ~ChallengeFace() = default;
};

}  // namespace core
