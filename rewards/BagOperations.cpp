// The bag's operations for scripts ("BagManager.ReceiveMoneyBox", ...). They belong to the
// scene (a restart makes new ones), so each acts on this BagManager.
#include <cstdint>

#include "core/Game.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BagManager.h"

namespace rewards {

namespace {}  // namespace

// The lambdas hold this manager and read its list and fields when a script calls them, so an
// answer is as fresh as the call. None of them may run after the manager is gone.
void BagManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    // Scripts pass the enums as plain numbers in the order of AddBagData's parameters, so
    // renumbering an enum or moving a parameter changes what an existing script adds.
    ops.Add("BagManager.AddBagData", [this](int type, int fishBookType, int bookIndex, int multiple,
                                            int memberIndex, bool gainTakeEffect, int gainType) {
        AddBagData(static_cast<core::BagItemType>(type),
                   static_cast<core::FishBookType>(fishBookType), bookIndex, multiple, memberIndex,
                   gainTakeEffect, static_cast<core::GainType>(gainType));
    });
    ops.Add("BagManager.ClickRightItemClickListener",
            [this](int position) { ClickRightItemClickListener(position); });
    ops.Add("BagManager.RefreshListPos", [this] { RefreshListPos(); });
    // Positions close up after a removal: with items 0, 1 and 2, removing 1 makes the old 2 the
    // new 1. A script that removes several should go from the highest position down.
    ops.Add("BagManager.RemoveBagItemForPosition",
            [this](int position) { return RemoveBagItemForPosition(position); });
    ops.Add("BagManager.RemoveDriftingBottleItem", [this] { RemoveDriftingBottleItem(); });
    ops.Add("BagManager.InitMoneyBoxDialogData",
            [this](int position) { InitMoneyBoxDialogData(position); });
    ops.Add("BagManager.ReceiveMoneyBox", [this] { ReceiveMoneyBox(); });
    ops.Add("BagManager.DoubleReceiveMoneyBox", [this] { DoubleReceiveMoneyBox(); });
    // Goes straight to the step that follows a watched ad, while DoubleReceiveMoneyBox only asks
    // for one.
    ops.Add("BagManager.DoubleReceiveMoneyBoxCallback",
            [this] { DoubleReceiveMoneyBoxCallback(); });
    ops.Add("BagManager.RefreshMoneyBoxDialogAdsStates",
            [this] { RefreshMoneyBoxDialogAdsStates(); });
    ops.Add("BagManager.InitDiamondBoxDialogData", [this] { InitDiamondBoxDialogData(); });
    ops.Add("BagManager.LookAdsGetDiamonds", [this] { LookAdsGetDiamonds(); });
    ops.Add("BagManager.LookAdsGetDiamondsMore", [this] { LookAdsGetDiamondsMore(); });
    // A script has no scene node to hand over, so the panel goes in as null here and in the other
    // ad callbacks below.
    ops.Add("BagManager.LookAdsGetDiamondCallback", [this] { LookAdsGetDiamondCallback(nullptr); });
    ops.Add("BagManager.LookAdsDiamondsMoreCallback",
            [this] { LookAdsDiamondsMoreCallback(nullptr); });
    ops.Add("BagManager.ReceiveDiamond", [this] { ReceiveDiamond(); });
    ops.Add("BagManager.RefreshDiamondsBoxAdsBtnStates",
            [this](bool isReceive) { RefreshDiamondsBoxAdsBtnStates(isReceive); });
    ops.Add("BagManager.GetIsLookAdsGetDiamonds", [this] { return GetIsLookAdsGetDiamonds(); });
    ops.Add("BagManager.GetDiamondsNum", [this] { return getDiamondsNum; });
    ops.Add("BagManager.CheckGoodBoxTime", [this] { CheckGoodBoxTime(); });
    ops.Add("BagManager.SetOpenGoodBoxCost", [this] { SetOpenGoodBoxCost(); });
    // Needs no open box, since the price comes from the two given times alone. It counts started
    // minutes: 60 seconds left cost 1 diamond, 61 seconds cost 2.
    ops.Add("BagManager.GetOpenBoxNeedDiamond", [](std::int64_t nowTime, std::int64_t receiveTime) {
        return BagManager::GetOpenBoxNeedDiamond(nowTime, receiveTime);
    });
    // Reads the price kept in the field and works nothing out anew.
    ops.Add("BagManager.OpenBoxNeedDiamond", [this] { return openBoxNeedDiamond; });
    ops.Add("BagManager.ReceiveGoodBox", [this] { ReceiveGoodBox(); });
    // Zero is the id of no record, so this marks that no equipment box dialog is open.
    ops.Add("BagManager.SetGoodBoxPositionNormal", [this] { SetGoodBoxPositionNormal(); });
    ops.Add("BagManager.ReceiveNewFish", [this] { ReceiveNewFish(); });
    ops.Add("BagManager.GoRotateTurntable", [this] { GoRotateTurntable(); });
    // For the Hide operations, true lets the shown item go with its dialog and false sends it back
    // into the column.
    ops.Add("BagManager.HideMoneyBoxDialog",
            [this](bool isDestroy) { HideMoneyBoxDialog(isDestroy); });
    ops.Add("BagManager.HideDiamondBoxDialog",
            [this](bool isDestroy) { HideDiamondBoxDialog(isDestroy); });
    ops.Add("BagManager.HideGoodBoxDialog",
            [this](bool isDestroy) { HideGoodBoxDialog(isDestroy); });
    ops.Add("BagManager.HideGetNewFishDialog",
            [this](bool isDestroy) { HideGetNewFishDialog(isDestroy); });
    ops.Add("BagManager.HideShopTurntableIncomeDialog",
            [this](bool isDestroy) { HideShopTurntableIncomeDialog(isDestroy); });
    ops.Add("BagManager.HideAdsGainPanel", [this](bool isDestroy) { HideAdsGainPanel(isDestroy); });
    ops.Add("BagManager.HideTaskDialog", [this](bool isDestroy) { HideTaskDialog(isDestroy); });
    ops.Add("BagManager.IsShowRightItemDialog", [this] { return IsShowRightItemDialog(); });
    ops.Add("BagManager.IsHaveAdsGain", [this] { return IsHaveAdsGain(); });
    RegisterAdsGainOperations();
    // Looked up by record id at each call, so the answer follows the item: it drops from 3 to 2
    // when an item above it leaves.
    ops.Add("BagManager.RightPosition", [this] { return RightPosition(); });
    ops.Add("BagManager.ItemCount", [this] { return ItemCount(); });
    // Where a script taps to reach the item at a column position: [x, y] canvas units.
    ops.Add("BagManager.ItemWorldPosition", [this](int index) {
        // Throws instead of returning a default point, so a script cannot tap a place where no
        // item is. An item still sliding reports where it is now; one 150-unit slot takes about
        // 0.14 s at kSlideSpeed.
        engine::Node* item = ItemAt(index);
        if (!item) throw engine::script::OperationError("no bag item at that position");
        const engine::Vec2 at = item->Position();
        return std::vector<float>{at.x, at.y};
    });
    // The diamond box's ad grants are dispatched under the screen's name; they fill the box.
    if (!ops.Has("UiManager.LookAdsGetDiamondCallback")) {
        // A handler already registered under this name is kept, and the two names are checked
        // separately.
        ops.Add("UiManager.LookAdsGetDiamondCallback",
                [this] { LookAdsGetDiamondCallback(nullptr); });
    }
    if (!ops.Has("UiManager.LookAdsDiamondsMoreCallback")) {
        ops.Add("UiManager.LookAdsDiamondsMoreCallback",
                [this] { LookAdsDiamondsMoreCallback(nullptr); });
    }
}

}  // namespace rewards
