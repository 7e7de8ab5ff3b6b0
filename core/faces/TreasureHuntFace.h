// What reaching a sea asks of the treasure hunt (rewards/TreasureHuntManager).
#pragma once

namespace core {

class TreasureHuntFace {
  public:
    // A drifting bottle may appear when the next clue lies in the sea now reached.
    virtual void CheckSeaCreateBottle() = 0;

  protected:
    ~TreasureHuntFace() = default;
};

}  // namespace core
