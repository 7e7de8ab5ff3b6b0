// The crew: members unlocked by deep water, hired and upgraded for diamonds, and the automatic
// fishers they bring.
#pragma once

#include "core/Manager.h"

namespace progression {

class BoatMemberManager : public core::Manager {
  public:
    explicit BoatMemberManager(core::Game& game) : core::Manager(game) {}

    // Adds the entries of every member with a level to the bonus totals.
    void StatisticalAllMemberSkills();
    // The hire cards (the crew list's and the shop's) after a diamond change, a hire
    // or a sea move.
    void RefreshRandomUnlockMemberData() {}
    // The price colours and upgrade buttons of the member cards after a diamond change.
    void RefreshMemberDiamondsColor() {}
    // The card of member index after its state changed.
    void RefreshMemberDataForPosition(int /*index*/) {}
    // Opens the detail dialog of the member hired at position.
    void ClickLeftMemberListener(int /*position*/) {}
    void RefreshBoatMemberLanguageText() {}
};

}  // namespace progression
