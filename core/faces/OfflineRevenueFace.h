// The offline revenue's dialog and payments, as the game manager, the ad grants and the
// ad buttons reach them. The rewards feature implements it (rewards/OfflineRevenue.h);
// reach it with game_.Get<core::OfflineRevenueFace>(). Times are hours.
#pragma once

namespace core {

class OfflineRevenueFace {
  public:
    // The check, once per start: pays the time away and opens the dialog.
    virtual void CheckOfflineRevenue() = 0;
    // Fills the dialog and pays, then opens it.
    virtual void ShowOfflineRevenueDialog(float leaveTime, float maxTime) = 0;
    virtual void HideOfflineRevenueDialog() = 0;
    // Fills the dialog and pays the revenue of leaveTime.
    virtual void SetOfflineRevenueData(float leaveTime, float maxTime) = 0;
    // The dialog's ad button enabled exactly while a rewarded ad is loaded.
    virtual void RefreshOfflineRevenueAdsBtnStates() = 0;
    // The ad button: asks for the rewarded ad that pays the revenue again.
    virtual void DoubleOfflineRevenueData() = 0;
    // That ad was watched to its end: the revenue again, and the dialog closes.
    virtual void DoubleOfflineRevenueDataCallback() = 0;
    // The add-time button: the first crew member's details, where the time grows.
    virtual void ShowAddOfflineRevenueTime() = 0;

  protected:
    ~OfflineRevenueFace() = default;
};

}  // namespace core
