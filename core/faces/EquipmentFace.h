// What the bonus calculator needs of the goods: which goods are equipped. The goods
// manager implements it; the app makes it reachable (game_.Get<core::EquipmentFace>()).
#pragma once

#include <vector>

namespace core {

class EquipmentFace {
  public:
    // Indexes into the model's goods list of the goods equipped now, in list order.
    virtual const std::vector<int>& EquipmentData() const = 0;

  protected:
    ~EquipmentFace() = default;
};

}  // namespace core
