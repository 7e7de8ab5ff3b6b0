// Equipment: goods from boxes, upgraded with copies and diamonds and equipped into the free slots.
#pragma once

#include "core/Manager.h"

namespace progression {

class GoodsManager : public core::Manager {
  public:
    explicit GoodsManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace progression
