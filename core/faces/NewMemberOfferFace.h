// The offer of a new crew member, for the visitor's story, which ends with the free first one.
// The crew provides it.
#pragma once

namespace core {

class NewMemberOfferFace {
  public:
    // Shows the offer of member `memberIndex`; isBag: it came from bag item `position` (else
    // from the story).
    virtual void ShowGetNewMemberDialog(bool isBag, int memberIndex, int position) = 0;

  protected:
    ~NewMemberOfferFace() = default;
};

}  // namespace core
