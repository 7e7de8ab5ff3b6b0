// The two calls the bag needs of the crew (progression/BoatMemberManager): a member's small
// icon for its bag item, and the offer dialog a member item opens.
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

  protected:
    ~CrewFace() = default;
};

}  // namespace core
