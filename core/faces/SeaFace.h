// What the boss and the bag's dialogs ask of the sea (progression/SeaManager).
#pragma once

namespace engine {
class Node;
}

namespace core {

class SeaFace {
  public:
    // The sea darkens while a boss fights and turns back to its colour afterwards.
    virtual void SetSeaBlack() = 0;
    virtual void SetSeaNormal() = 0;
    // Fills the new-fish dialog `panel` with the fish book entry of bag item `position`.
    virtual void InitGetNewFishData(engine::Node* panel, int position) = 0;
    // Redraws the fish-experience bar and its texts.
    virtual void InitExperienceData() = 0;

  protected:
    ~SeaFace() = default;
};

}  // namespace core
