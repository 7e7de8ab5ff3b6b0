// The bag-item dialogs (way B): the content scales in and out with a reusable tween; the bag
// item's flight to and from the dialog is InitBoxDialog's and ClearBoxDialog's.
#include "ui/UiManager.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::NodeHandle;
using engine::Sequence;

}  // namespace

void UiManager::ShowMoneyBoxDialog() {
    ShowBagDialog(moneyBoxPanel, moneyBoxScaleTweener);
}
void UiManager::HideMoneyBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(moneyBoxPanel, moneyBoxScaleTweener);
}
void UiManager::ShowDiamondBoxDialog() {
    ShowBagDialog(diamondBoxPanel, diamondBoxScaleTweener);
}
void UiManager::HideDiamondBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(diamondBoxPanel, diamondBoxScaleTweener);
}
void UiManager::ShowGoodBoxDialog() {
    ShowBagDialog(goodBoxPanel, goodBoxScaleTweener);
}
void UiManager::HideGoodBoxDialog(bool /*isDestroy*/) {
    HideBagDialog(goodBoxPanel, goodBoxScaleTweener);
}
void UiManager::ShowGetNewFishDialog() {
    ShowBagDialog(fishBookPanel, fishBookScaleTweener);
}
void UiManager::HideGetNewFishDialog(bool /*isDestroy*/) {
    HideBagDialog(fishBookPanel, fishBookScaleTweener);
}
void UiManager::ShowTaskDialog() {
    ShowBagDialog(taskPanel, taskScaleTweener);
}
void UiManager::HideTaskDialog(bool /*isDestroy*/) {
    HideBagDialog(taskPanel, taskScaleTweener);
}
void UiManager::ShowShopTurntableIncomeDialog() {
    isShowShopTurntableIncomePanel = true;
    ShowBagDialog(shopTurntableIncomePanel, shopTurntableIncomeScaleTweener);
}
void UiManager::HideShopTurntableIncomeDialog(bool /*isDestroy*/) {
    isShowShopTurntableIncomePanel = false;
    HideBagDialog(shopTurntableIncomePanel, shopTurntableIncomeScaleTweener);
}
void UiManager::ShowAdsGainPanel() {
    isShowAdsGainPanel = true;
    ShowBagDialog(adsGainPanel, adsGainScaleTweener);
}
void UiManager::HideAdsGainPanel(bool /*isDestroy*/) {
    isShowAdsGainPanel = false;
    HideBagDialog(adsGainPanel, adsGainScaleTweener);
}

}  // namespace ui
