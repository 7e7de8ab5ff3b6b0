// The rules of a good's upgrade, apart from any screen: what the next level costs in
// copies and diamonds, the top level, and the repair of a damaged goods list read
// from a save. Pure functions; main thread or not, they touch nothing else.
#pragma once

#include <vector>

#include "core/data/GoodsData.h"

namespace progression::goods {

// The highest level a good can reach. Each level doubles the price, and the step
// past this one would cost more diamonds than an int can count.
inline constexpr int kTopLevel = 30;

// Copies a good of `level` uses up for its next level: 2^level. 0 at or past the top
// level and for a negative level.
int CopiesNeeded(int level);
// Diamonds the next level of a good of `level` costs: 2^(level + 1). 0 at or past the
// top level and for a negative level.
int UpgradePrice(int level);
bool IsTopLevel(int level);
// Whether `good` can take its next level now: below the top, with enough copies
// and enough diamonds.
bool CanUpgrade(const core::GoodsDetails& good, int diamonds);
// Whether a good can go into a slot at all: it has at least one level.
bool CanEquip(const core::GoodsDetails& good);

// Mends what a damaged save may hold, keeping every good value: a list shorter than
// the shipped one gets the missing shipped goods appended (the boxes draw by index);
// negative copies or levels become 0; a level past the top comes down to it; a good
// of level 0 marked as equipped (which no play can do and the player could never
// take off again) is taken off. Returns whether anything changed.
bool RepairGoods(std::vector<core::GoodsDetails>& goods,
                 const std::vector<core::GoodsDetails>& shipped);

}  // namespace progression::goods
