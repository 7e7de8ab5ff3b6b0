// The column of bag items on the right of the main screen, for the hint that points at its
// first item. The bag provides it.
#pragma once

namespace engine {
class Node;
}

namespace core {

class BagColumnFace {
  public:
    // The list the bag's items sit in, or nullptr when the layout lacks it.
    virtual engine::Node* GetBoxContent() const = 0;

  protected:
    ~BagColumnFace() = default;
};

}  // namespace core
