// The seven-day sign-in calendar: one reward (diamonds or pieces of equipment) per calendar
// day the game is opened, doubled on request, starting again after the seventh day. The
// calendar is the record "SignInData" of the record store, not part of the saved model; until
// one is stored it is the scene's calendar (content/scene.json). The feature opens when the
// flag "IsShowSignIn" is set at the end of the guide. Days turn at midnight UTC+8 (16:00 UTC).
// Main thread only.
#pragma once

#include <vector>

#include <array>
#include <string>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/DailyRecords.h"
#include "core/faces/SignInFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace rewards {

class SignInManager : public core::Manager, public core::SignInFace {
  public:
    explicit SignInManager(core::Game& game) : core::Manager(game) {}
    ~SignInManager() override;

    // Reads the stored calendar, finds the dialog's cells and buttons and the
    // main screen's sign-in button, registers the script operations.
    void Awake() override;
    // Checks the calendar 0.5 s (game clock) after the scene starts.
    void Start() override;

    // The stored calendar over the scene's; a damaged record gives way to the scene's days.
    void LoadSignData();
    // Writes the calendar to the record store.
    void SaveSignData();
    // Opens the feature for good (saves the flag) and nothing more: the step that ends the first
    // game calls it, so no close can leave the first game over with the sign-in locked.
    void UnlockSignIn() override;
    // Unlocks the feature, grows the sign-in button in, then checks.
    void OpenSignIn() override;
    // Hides the sign-in button while the feature is closed or the quick-upgrade hint (whose end
    // opens it) is still to come; otherwise shows it, moves the calendar on and, when today's
    // reward waits, opens the dialog as soon as the screen is free (UiManager::AutoShows).
    void CheckSignIn();
    // Moves the calendar on by one day once the current day was received on an earlier
    // calendar day (UTC+8); after day 7 all seven start again. Fills the dialog.
    void InitSignInData();
    // Fills every day cell and the receive buttons.
    void RefreshSignInListData();
    // Fills one day cell from day `position` (0 to 6).
    void SetSignInItemData(engine::Node& item, int position);
    // Both receive buttons show exactly while the current day is not received.
    void RefreshReceiveBtn();
    // Pays the current day (twice its amount when isDouble) and closes the dialog. A day
    // already received pays nothing.
    void ReceiveSignInReward(bool isDouble);
    // Pays the doubled reward at once, then shows a rewarded ad when one is loaded; the ad's
    // grant finds the day received and pays nothing more.
    void ReceiveSignInRewardDouble();
    // Back to day one with nothing received; saves.
    void ResetSignInData();

    // The flag "IsShowSignIn": the feature is open.
    bool IsShowSignIn() const override;
    // Whether the current day has been received.
    bool IsTodayReceived() const;

    core::SignInData signInData;
    engine::NodeHandle signInIcon;                 // the sign-in button of the main screen
    std::array<engine::NodeHandle, 7> dayContent;  // the seven day cells
    engine::NodeHandle doubleReceiveBtn, ordinaryReceiveBtn;

  private:
    void FindNodes();
    void RegisterOperations();

    bool isOfflineCheckDone_ = false;  // the start's offline earnings have had their turn
    engine::LifeToken life_;           // ends our delayed calls and tweens when the manager goes
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace rewards
