// Equipment: goods from boxes, upgraded with copies and diamonds and equipped into the free slots.
#pragma once

#include <vector>

#include "core/Manager.h"

namespace core {
struct GoodsDetails;
}

namespace progression {

class GoodsManager : public core::Manager {
  public:
    explicit GoodsManager(core::Game& game) : core::Manager(game) {}

    // Splits the model's goods into the equipped ones and the rest, in list order.
    void InitData();
    // InitData, then adds the entries of every equipped good times its level to the
    // bonus totals.
    void StatisticalEquipmentGoodSkills();
    void RefreshGoodsLanguageText() {}

    // The good at a position of the model's goods list, or nullptr.
    const core::GoodsDetails* Good(int index) const;

    // Indexes into the model's goods list: the equipped goods and the others, both in
    // list order. Rebuilt by InitData, not saved; indexes rather than copies so a level
    // bought is seen at once.
    std::vector<int> equipmentData;
    std::vector<int> bagData;
};

}  // namespace progression
