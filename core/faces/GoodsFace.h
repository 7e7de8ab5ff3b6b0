// What the box opening and the sign-in need of the equipment (progression/GoodsManager).
#pragma once

#include <string>

namespace core {

struct GoodsDetails;

class GoodsFace {
  public:
    // Redraws the equipment lists after goods were added.
    virtual void InitData() = 0;
    // The goods entry `index`, or nullptr past the list.
    virtual const GoodsDetails* Good(int index) const = 0;
    // The picture of a goods entry's picIndex.
    virtual const std::string& GoodSprite(int picIndex) const = 0;

  protected:
    ~GoodsFace() = default;
};

}  // namespace core
