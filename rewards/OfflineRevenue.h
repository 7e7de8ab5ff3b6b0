// Offline revenue: the money the crew fished while the player was away, paid once
// per start when at least Config::offlineRevenueTime seconds passed since the
// last-seen clock (preference lastGameTime), for at most the bonus total
// leaveTime hours. The dialog shows it, and a rewarded ad pays it once more.
// GameManager's offline calls and operations forward here (core::OfflineRevenueFace).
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

#include "core/Manager.h"
#include "core/faces/OfflineRevenueFace.h"

namespace engine {
class Node;
}

namespace core {
class GameManager;
}

namespace rewards {

class OfflineRevenue : public core::Manager, public core::OfflineRevenueFace {
  public:
    // Provides itself as the game's core::OfflineRevenueFace.
    explicit OfflineRevenue(core::Game& game);

    static constexpr float kDialogSeconds = 0.35f;  // the dialog's open and close

    // The check, once per start (GameManager runs it 1 s after the start): nothing
    // without the first crew member hired, and then the last-seen clock stays
    // stopped for the run; else, away >= 300 s, the dialog opens and pays.
    void CheckOfflineRevenue() override;
    // SetOfflineRevenueData, then the dialog opens (hours, both).
    void ShowOfflineRevenueDialog(float leaveTime, float maxTime) override;
    // The dialog closes (click sound, 0.35 s, then inactive).
    void HideOfflineRevenueDialog() override;
    // Fills the dialog and pays actualValue = SkillsUtils::GetOfflineRevenue(leaveTime).
    void SetOfflineRevenueData(float leaveTime, float maxTime) override;
    // The ad button enabled exactly while a rewarded ad is loaded.
    void RefreshOfflineRevenueAdsBtnStates() override;
    // The ad button: a rewarded ad for DoubleOfflineRevenue when one is loaded.
    void DoubleOfflineRevenueData() override;
    // After that ad was watched to its end: actualValue again, the dialog closes.
    void DoubleOfflineRevenueDataCallback() override;
    // The add-time button: the first crew member's details, where the time grows.
    void ShowAddOfflineRevenueTime() override;

    // youLeave + " " + leaveTime with two decimals + " / " + maxTime in its
    // shortest form + hour: "You were away 0.08 / 2h".
    static std::string TimeText(float leaveTime, float maxTime, std::string_view youLeave,
                                std::string_view hour);

    // The dialog node, or nullptr when the scene has none.
    engine::Node* Panel() const;

  private:
    // The model and counters the revenue is paid into.
    core::GameManager& Hub() const;
    void BindButtons(engine::Node& panel);
};

}  // namespace rewards
