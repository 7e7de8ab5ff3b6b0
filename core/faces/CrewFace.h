// What the bag and the offline dialog need of the crew (progression/BoatMemberManager): a
// member's small icon for its bag item, the offer dialog a member item opens, and a hired
// member's details (where the offline time is raised).
#pragma once

#include <string>

namespace core {

class CrewFace {
  public:
    // The small icon of member `memberIndex`; nullptr for an index the crew has not.
    virtual const std::string* MemberIconSprite(int memberIndex) const = 0;
    // Opens the new-member dialog for `memberIndex`, from the bag item at `position` when
    // isBag.
    virtual void ShowGetNewMemberDialog(bool isBag, int memberIndex, int position) = 0;
    // Opens the details of the hired member at `position` of the crew list.
    virtual void ClickLeftMemberListener(int position) = 0;

  protected:
    ~CrewFace() = default;
};

}  // namespace core
