// The bag's operations for scripts ("BagManager.ReceiveMoneyBox", ...). They outlive a scene (a
// restart makes a new one), so each reaches the running BagManager, never a captured one.
#include <cstdint>

#include "core/Game.h"
#include "core/LiveInstance.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BagManager.h"

namespace rewards {

namespace {

constexpr auto Live = core::LiveInstance<BagManager>;

}  // namespace

void BagManager::RegisterOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    if (!registry) return;
    registry->Add(
        "BagManager.AddBagData", [](int type, int fishBookType, int bookIndex, int multiple,
                                    int memberIndex, bool gainTakeEffect, int gainType) {
            Live().AddBagData(static_cast<core::BagItemType>(type),
                              static_cast<core::FishBookType>(fishBookType), bookIndex, multiple,
                              memberIndex, gainTakeEffect, static_cast<core::GainType>(gainType));
        });
    registry->Add("BagManager.ClickRightItemClickListener",
                  [](int position) { Live().ClickRightItemClickListener(position); });
    registry->Add("BagManager.RefreshListPos", [] { Live().RefreshListPos(); });
    registry->Add("BagManager.RemoveBagItemForPosition",
                  [](int position) { return Live().RemoveBagItemForPosition(position); });
    registry->Add("BagManager.RemoveDriftingBottleItem", [] { Live().RemoveDriftingBottleItem(); });
    registry->Add("BagManager.InitMoneyBoxDialogData",
                  [](int position) { Live().InitMoneyBoxDialogData(position); });
    registry->Add("BagManager.ReceiveMoneyBox", [] { Live().ReceiveMoneyBox(); });
    registry->Add("BagManager.DoubleReceiveMoneyBox", [] { Live().DoubleReceiveMoneyBox(); });
    registry->Add("BagManager.DoubleReceiveMoneyBoxCallback",
                  [] { Live().DoubleReceiveMoneyBoxCallback(); });
    registry->Add("BagManager.RefreshMoneyBoxDialogAdsStates",
                  [] { Live().RefreshMoneyBoxDialogAdsStates(); });
    registry->Add("BagManager.InitDiamondBoxDialogData", [] { Live().InitDiamondBoxDialogData(); });
    registry->Add("BagManager.LookAdsGetDiamonds", [] { Live().LookAdsGetDiamonds(); });
    registry->Add("BagManager.LookAdsGetDiamondsMore", [] { Live().LookAdsGetDiamondsMore(); });
    registry->Add("BagManager.LookAdsGetDiamondCallback",
                  [] { Live().LookAdsGetDiamondCallback(nullptr); });
    registry->Add("BagManager.LookAdsDiamondsMoreCallback",
                  [] { Live().LookAdsDiamondsMoreCallback(nullptr); });
    registry->Add("BagManager.ReceiveDiamond", [] { Live().ReceiveDiamond(); });
    registry->Add("BagManager.RefreshDiamondsBoxAdsBtnStates",
                  [](bool isReceive) { Live().RefreshDiamondsBoxAdsBtnStates(isReceive); });
    registry->Add("BagManager.GetIsLookAdsGetDiamonds",
                  [] { return Live().GetIsLookAdsGetDiamonds(); });
    registry->Add("BagManager.GetDiamondsNum", [] { return Live().getDiamondsNum; });
    registry->Add("BagManager.CheckGoodBoxTime", [] { Live().CheckGoodBoxTime(); });
    registry->Add("BagManager.SetOpenGoodBoxCost", [] { Live().SetOpenGoodBoxCost(); });
    registry->Add("BagManager.GetOpenBoxNeedDiamond",
                  [](std::int64_t nowTime, std::int64_t receiveTime) {
                      return BagManager::GetOpenBoxNeedDiamond(nowTime, receiveTime);
                  });
    registry->Add("BagManager.OpenBoxNeedDiamond", [] { return Live().openBoxNeedDiamond; });
    registry->Add("BagManager.ReceiveGoodBox", [] { Live().ReceiveGoodBox(); });
    registry->Add("BagManager.SetGoodBoxPositionNormal", [] { Live().SetGoodBoxPositionNormal(); });
    registry->Add("BagManager.ReceiveNewFish", [] { Live().ReceiveNewFish(); });
    registry->Add("BagManager.GoRotateTurntable", [] { Live().GoRotateTurntable(); });
    registry->Add("BagManager.HideMoneyBoxDialog",
                  [](bool isDestroy) { Live().HideMoneyBoxDialog(isDestroy); });
    registry->Add("BagManager.HideDiamondBoxDialog",
                  [](bool isDestroy) { Live().HideDiamondBoxDialog(isDestroy); });
    registry->Add("BagManager.HideGoodBoxDialog",
                  [](bool isDestroy) { Live().HideGoodBoxDialog(isDestroy); });
    registry->Add("BagManager.HideGetNewFishDialog",
                  [](bool isDestroy) { Live().HideGetNewFishDialog(isDestroy); });
    registry->Add("BagManager.HideShopTurntableIncomeDialog",
                  [](bool isDestroy) { Live().HideShopTurntableIncomeDialog(isDestroy); });
    registry->Add("BagManager.HideAdsGainPanel",
                  [](bool isDestroy) { Live().HideAdsGainPanel(isDestroy); });
    registry->Add("BagManager.HideTaskDialog",
                  [](bool isDestroy) { Live().HideTaskDialog(isDestroy); });
    registry->Add("BagManager.IsShowRightItemDialog",
                  [] { return Live().IsShowRightItemDialog(); });
    registry->Add("BagManager.IsHaveAdsGain", [] { return Live().IsHaveAdsGain(); });
    RegisterAdsGainOperations();
    registry->Add("BagManager.RightPosition", [] { return Live().RightPosition(); });
    registry->Add("BagManager.ItemCount", [] { return Live().ItemCount(); });
    // Where a script taps to reach the item at a column position: [x, y] canvas units.
    registry->Add("BagManager.ItemWorldPosition", [](int index) {
        engine::Node* item = Live().ItemAt(index);
        if (!item) throw engine::script::OperationError("no bag item at that position");
        const engine::Vec2 at = item->Position();
        return std::vector<float>{at.x, at.y};
    });
    // The diamond box's ad grants are dispatched under the screen's name; they fill the box.
    if (!registry->Has("UiManager.LookAdsGetDiamondCallback")) {
        registry->Add("UiManager.LookAdsGetDiamondCallback",
                      [] { Live().LookAdsGetDiamondCallback(nullptr); });
    }
    if (!registry->Has("UiManager.LookAdsDiamondsMoreCallback")) {
        registry->Add("UiManager.LookAdsDiamondsMoreCallback",
                      [] { Live().LookAdsDiamondsMoreCallback(nullptr); });
    }
}

}  // namespace rewards
