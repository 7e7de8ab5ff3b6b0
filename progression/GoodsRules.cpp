/*
 * Works out upgrade costs by bit shifts, decides whether a good may be upgraded or equipped, and
 * mends a goods list in place.
 */
#include "progression/GoodsRules.h"

namespace progression::goods {

int CopiesNeeded(int level) {
    if (level < 0 || level >= kTopLevel) return 0;
    return 1 << level;
}

int UpgradePrice(int level) {
    if (level < 0 || level >= kTopLevel) return 0;
    // The last level that can be upgraded is 29, giving 1 << 30 = 1073741824, which still fits a
    // 32-bit int.
    return 1 << (level + 1);
}

bool IsTopLevel(int level) {
    return level >= kTopLevel;
}

bool CanUpgrade(const core::GoodsDetails& good, int diamonds) {
    // Tested first because both costs read 0 outside the range, so a good at the top would
    // otherwise pass.
    if (good.level < 0 || IsTopLevel(good.level)) return false;
    return good.num >= CopiesNeeded(good.level) && diamonds >= UpgradePrice(good.level);
}

bool CanEquip(const core::GoodsDetails& good) {
    return good.level > 0;
}

bool RepairGoods(std::vector<core::GoodsDetails>& goods,
                 const std::vector<core::GoodsDetails>& shipped) {
    bool changed = false;
    for (std::size_t i = goods.size(); i < shipped.size(); ++i) {
        goods.push_back(shipped[i]);
        changed = true;
    }
    for (core::GoodsDetails& good : goods) {
        if (good.num < 0) {
            good.num = 0;
            changed = true;
        }
        if (good.level < 0) {
            good.level = 0;
            changed = true;
        }
        if (good.level > kTopLevel) {
            good.level = kTopLevel;
            changed = true;
        }
        // Follows the clamping, so a negative level that just became 0 is caught too.
        if (good.isEquipment && good.level == 0) {
            good.isEquipment = false;
            changed = true;
        }
    }
    return changed;
}

}  // namespace progression::goods
