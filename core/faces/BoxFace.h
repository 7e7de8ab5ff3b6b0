// What the game manager needs of the box-opening panel: one tap on its box. The box
// manager implements it (rewards/BoxManager.h).
#pragma once

namespace core {

class BoxFace {
  public:
    virtual void OpenBox() = 0;

  protected:
    ~BoxFace() = default;
};

}  // namespace core
