// The look of every watch-an-ad button: enabled while a rewarded ad is loaded,
// otherwise disabled with its loading mark (a child node "loading", made on
// first use when the layout has none). Ad buttons are found by the operation
// they are bound to (kRewardedAdOperations), so a button added by any panel is
// covered. Interstitial purposes have no such button state: they pay at once
// when no ad is loaded.
#pragma once

#include <array>
#include <string_view>

namespace core {
class Game;
}
namespace engine {
class Node;
}

namespace ads {

// Operations of the buttons that need a loaded rewarded ad to give their reward. The
// sign-in's double receive is not one: it pays before it asks for its ad, so it stays
// usable without one.
inline constexpr std::array<std::string_view, 8> kRewardedAdOperations{
    "LookAdsToRotate",
    "DoubleReceiveMoneyBox",
    "LookAdsGetDiamonds",
    "LookAdsGetDiamondsMore",
    "DoubleOfflineRevenueData",
    "LookAdsContinueToChallenge",
    "LookAdsGain",
    "SkipTaskForPosition",
};

// True when a button bound to `operation` asks for a rewarded ad. Arguments in
// brackets ("LookAdsToRotate(false)") and a class prefix ("GameManager.") are
// ignored.
bool IsRewardedAdOperation(std::string_view operation);

// Enables or disables one ad button and shows its loading mark while not loaded.
void SetAdButtonState(engine::Node& button, bool loaded);

// Every ad button of the scene from AdsManager's ready state, then the features'
// own refreshes in order: the shop's, the money box's, the diamond box's and the
// offline dialog's.
void RefreshAllAdsBtn(core::Game& game);

// Number of ad buttons RefreshAllAdsBtn found the last time (for the dump).
int LastAdButtonCount();

}  // namespace ads
