// GoodsManager's script operations ("GoodsManager.UpgradeGood", ...): every operation of
// the equipment whose arguments are plain, and a few questions for checks.
#include "core/Game.h"
#include "core/LiveInstance.h"
#include "engine/script/OperationRegistry.h"
#include "progression/GoodsManager.h"
#include "progression/GoodsRules.h"

namespace progression {
namespace {

// Each operation fetches the manager through this when it runs. The lambdas capture nothing, so a
// registration holds no pointer to one particular GoodsManager.
constexpr auto Live = core::LiveInstance<GoodsManager>;

}  // namespace

void GoodsManager::RegisterOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    // A context without a registry leaves the operations unregistered, and the screens still work
    // through their own button bindings.
    if (!registry) return;
    registry->Add("GoodsManager.InitData", [] { Live().InitData(); });
    registry->Add("GoodsManager.StatisticalEquipmentGoodSkills",
                  [] { Live().StatisticalEquipmentGoodSkills(); });
    registry->Add("GoodsManager.RefreshGoodsLanguageText",
                  [] { Live().RefreshGoodsLanguageText(); });
    registry->Add("GoodsManager.ClickGoodsItemListener", [](int position, bool isEquipment) {
        Live().ClickGoodsItemListener(position, isEquipment);
    });
    // Fills the panel without opening it, unlike ClickGoodsItemListener above. In both, `position`
    // counts within the equipped or the other list.
    registry->Add("GoodsManager.SetGoodUpgradeData", [](int position, bool isEquipment) {
        GoodsManager& goods = Live();
        goods.SetGoodUpgradeData(goods.upgradeGoodPanel.Get(), position, isEquipment);
    });
    registry->Add("GoodsManager.UpgradeGood", [] { Live().UpgradeGood(); });
    registry->Add("GoodsManager.EquipmentGood", [] { Live().EquipmentGood(); });
    // With no declared return type the lambda returns a copy of the string, not the reference.
    registry->Add("GoodsManager.GetGoodQualityBg",
                  [](int quality) { return Live().GetGoodQualityBg(quality); });
    // `index` counts within the model's whole goods list, not within a displayed list.
    registry->Add("GoodsManager.AddGoodNum",
                  [](int index, int num) { Live().AddGoodNum(index, num); });
    registry->Add("GoodsManager.GetCopiesOwned", [] { return Live().GetCopiesOwned(); });
    // The caller gets a copy, so a later InitData does not change a list already handed out.
    registry->Add("GoodsManager.GetEquipmentData", [] { return Live().equipmentData; });
    registry->Add("GoodsManager.GetBagData", [] { return Live().bagData; });
    registry->Add("GoodsManager.GetChooseGood", [] { return Live().chooseGood; });
    registry->Add("GoodsManager.GetSlotCount", [] { return Live().SlotCount(); });
    // Needs no live manager. `level` is the level before the upgrade: 3 gives 8 copies, and
    // UpgradePrice gives 16 diamonds.
    registry->Add("GoodsManager.GetUpgradeCopies",
                  [](int level) { return goods::CopiesNeeded(level); });
    registry->Add("GoodsManager.GetUpgradePrice",
                  [](int level) { return goods::UpgradePrice(level); });
}

}  // namespace progression
