// Offline revenue: the money the crew fished while the player was away, paid once
// per start when at least Config::offlineRevenueTime seconds passed since the
// last-seen clock (preference lastGameTime), for at most the bonus total
// leaveTime hours. The dialog shows it, and a rewarded ad pays it once more.
// GameManager's offline operations forward here.
//
// Dialog nodes, found under "offlineRevenuePanel" (each optional):
//   content                 scales in and out; the panel's own image fades
//   content/header/title, content/body/message, content/body/secondMessage,
//   content/body/timeText, content/body/moneyText
//   content/body/double     the ad button (DoubleOfflineRevenueData), child "label"
//   content/body/addTime    the add-time button (ShowAddOfflineRevenueTime), child "label"
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace core {

class GameManager;

class OfflineRevenue {
  public:
    OfflineRevenue() = delete;

    static constexpr float kDialogSeconds = 0.35f;  // the dialog's open and close

    // The check, once per start (GameManager runs it 1 s after the start): nothing
    // without the first crew member hired, and then the last-seen clock stays
    // stopped for the run; else, away >= 300 s, the dialog opens and pays.
    static void CheckOfflineRevenue(GameManager& game);
    // SetOfflineRevenueData, then the dialog opens (hours, both).
    static void ShowOfflineRevenueDialog(GameManager& game, float leaveTime, float maxTime);
    // The dialog closes (click sound, 0.35 s, then inactive).
    static void HideOfflineRevenueDialog(GameManager& game);
    // Fills the dialog and pays actualValue = SkillsUtils::GetOfflineRevenue(leaveTime).
    static void SetOfflineRevenueData(GameManager& game, float leaveTime, float maxTime);
    // The ad button enabled exactly while a rewarded ad is loaded.
    static void RefreshOfflineRevenueAdsBtnStates(GameManager& game);
    // The ad button: a rewarded ad for DoubleOfflineRevenue when one is loaded.
    static void DoubleOfflineRevenueData(GameManager& game);
    // After that ad was watched to its end: actualValue again, the dialog closes.
    static void DoubleOfflineRevenueDataCallback(GameManager& game);
    // The add-time button: the first crew member's details, where the time grows.
    static void ShowAddOfflineRevenueTime(GameManager& game);

    // youLeave + " " + leaveTime with two decimals + " / " + maxTime in its
    // shortest form + hour: "You were away 0.08 / 2h".
    static std::string TimeText(float leaveTime, float maxTime, std::string_view youLeave,
                                std::string_view hour);

    // The dialog node, or nullptr when the scene has none.
    static engine::Node* Panel(const GameManager& game);
};

}  // namespace core
