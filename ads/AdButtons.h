// The look of every watch-an-ad button: enabled while a rewarded ad is loaded,
// otherwise disabled with its loading mark (a child node "loading", made on
// first use when the layout has none). Ad buttons are found by the operation
// they are bound to (each feature registers its purpose's button operation with
// AdsManager::Register), so a button added by any panel is covered. Interstitial purposes have no
// such button state: they pay at once when no ad is loaded.
#pragma once

#include <string_view>

namespace core {
class Game;
}
namespace engine {
class Node;
}

namespace ads {

// True when a button bound to `operation` asks for a rewarded ad (a registered
// purpose's button of the running AdsManager). Arguments in
// brackets ("LookAdsToRotate(false)") and a class prefix ("GameManager.") are
// ignored.
bool IsRewardedAdOperation(std::string_view operation);

// Enables or disables one ad button and shows its loading mark while not loaded.
void SetAdButtonState(engine::Node& button, bool loaded);

// Every ad button of the scene from AdsManager's ready state, then the features'
// own refreshes in purpose order: the shop's, the money box's, the diamond box's and
// the offline dialog's.
void RefreshAllAdsBtn(core::Game& game);

// Number of ad buttons RefreshAllAdsBtn found the last time (for the dump).
int LastAdButtonCount();

}  // namespace ads
