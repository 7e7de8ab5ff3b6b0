// The seven-day sign-in calendar. The calendar is the record "SignInData" of the record store,
// not part of the saved model.
#pragma once

#include "core/Manager.h"
#include "core/data/DailyRecords.h"

namespace rewards {

class SignInManager : public core::Manager {
  public:
    explicit SignInManager(core::Game& game) : core::Manager(game) {}

    // Reads the stored calendar.
    void Awake() override;
    // Back to day one with nothing received; saves.
    void ResetSignInData();
    // Writes the calendar to the record store.
    void SaveSignData();

    core::SignInData signInData;
};

}  // namespace rewards
