// The home menus sliding away and back (0.25 s, linear), and the two dialogs that slide in over
// the home screen: the shop and the sea.
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/tween/Tween.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"
#include "ui/UiSession.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;
using engine::NodeHandle;
using engine::Sequence;

}  // namespace

void UiManager::HideAllHomeMenu() {
    bottomMoveTweener.PlayForward();
    leftMoveTweener.PlayForward();
    rightMoveTweener.PlayForward();
}

void UiManager::ShowAllHomeMenu(bool isSetVipParent) {
    bottomMoveTweener.PlayBackwards();
    leftMoveTweener.PlayBackwards();
    rightMoveTweener.PlayBackwards();
    if (!isSetVipParent) return;
    HideAfter(vip, 0.25f, [this] {
        if (vip && uiLeft) vip->SetParent(*uiLeft, true);
    });
}

void UiManager::SetVipBtnParent() {
    // A shop opened again as it slides away keeps the button in the holder that stays on screen.
    CancelPendingHide(vip);
    if (vip && vipContent) vip->SetParent(*vipContent, true);
}

void UiManager::ShowShopPanel() {
    SetVipBtnParent();
    PlayUiSound(UiSound::OpenShop);
    shopMoveTweener.PlayForward();
    HideAllHomeMenu();
    After(0.35f, [this] { game_.Get<ui::GuideManager>().ShowFirstShopGuide(); });
}

void UiManager::HideShopPanel() {
    shopMoveTweener.PlayBackwards();
    ShowAllHomeMenu(true);
}

void UiManager::ShowSeaAreaDialog(bool isFishExperienceGuide) {
    PlayUiSound(UiSound::Click);
    seaAreaMoveTweener.PlayForward();
    HideAllHomeMenu();
    After(0.35f, [this, isFishExperienceGuide] {
        ui::GuideManager& guide = game_.Get<ui::GuideManager>();
        guide.ShowGoNextSeaGuide();  // shows itself only the first time
        if (isFishExperienceGuide) guide.ShowCollectFishExperienceGuide();
    });
}

void UiManager::HideSeaAreaDialog(bool isInitData) {
    seaAreaMoveTweener.PlayBackwards();
    ShowAllHomeMenu(false);
    if (!isInitData) return;
    // The new sea is drawn only once the dialog is out of the way.
    After(0.25f, [this] {
        if (callbacks_.seaChanged) callbacks_.seaChanged();
        game_.Get<core::GameManager>().ShowBoatWaves();
    });
}

}  // namespace ui
