// GoodsManager's script operations ("GoodsManager.UpgradeGood", ...): every operation of
// the equipment whose arguments are plain, and a few questions for checks.
#include "core/Game.h"
#include "engine/script/OperationRegistry.h"
#include "progression/GoodsManager.h"
#include "progression/GoodsRules.h"

namespace progression {
namespace {}  // namespace

// Called from Awake. The operations run the same methods as the screen's buttons, so a script
// meets the same range, price and slot checks. Most of them capture this and so need the manager
// alive when they run.
void GoodsManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("GoodsManager.InitData", [this] { InitData(); });
    ops.Add("GoodsManager.StatisticalEquipmentGoodSkills",
            [this] { StatisticalEquipmentGoodSkills(); });
    ops.Add("GoodsManager.RefreshGoodsLanguageText", [this] { RefreshGoodsLanguageText(); });
    ops.Add("GoodsManager.ClickGoodsItemListener", [this](int position, bool isEquipment) {
        ClickGoodsItemListener(position, isEquipment);
    });
    // A script cannot pass a node, so the panel is taken from the handle at the time of the call.
    // Unlike ClickGoodsItemListener, this fills the panel without showing it.
    ops.Add("GoodsManager.SetGoodUpgradeData", [this](int position, bool isEquipment) {
        SetGoodUpgradeData(upgradeGoodPanel.Get(), position, isEquipment);
    });
    ops.Add("GoodsManager.UpgradeGood", [this] { UpgradeGood(); });
    ops.Add("GoodsManager.EquipmentGood", [this] { EquipmentGood(); });
    ops.Add("GoodsManager.GetGoodQualityBg",
            [this](int quality) { return GetGoodQualityBg(quality); });
    ops.Add("GoodsManager.AddGoodNum", [this](int index, int num) { AddGoodNum(index, num); });
    ops.Add("GoodsManager.GetCopiesOwned", [this] { return GetCopiesOwned(); });
    // The lambda returns by value, so the script gets a copy that does not follow later changes.
    ops.Add("GoodsManager.GetEquipmentData", [this] { return equipmentData; });
    ops.Add("GoodsManager.GetBagData", [this] { return bagData; });
    ops.Add("GoodsManager.GetChooseGood", [this] { return chooseGood; });
    ops.Add("GoodsManager.GetSlotCount", [this] { return SlotCount(); });
    // Depends on the level alone, with no good chosen: level 3 gives 8 copies here and a price of
    // 16 below.
    ops.Add("GoodsManager.GetUpgradeCopies", [](int level) { return goods::CopiesNeeded(level); });
    ops.Add("GoodsManager.GetUpgradePrice", [](int level) { return goods::UpgradePrice(level); });
}

}  // namespace progression
