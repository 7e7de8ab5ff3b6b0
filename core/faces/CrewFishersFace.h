// The crew's fishers on deck, as the crew (progression/BoatMemberManager) keeps them in step
// with its hires; fishing (fishing/FishCreaterManager) draws them beside the other anglers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace core {

class CrewFishersFace {
  public:
    // One figure per entry of hires (member indexes), icons from smallIcons; figures are added
    // for new hires and never taken away.
    virtual void RefreshCrewFishers(const std::vector<int>& hires,
                                    const std::vector<std::string>& smallIcons) = 0;
    // Number of crew figures on deck.
    virtual std::size_t CrewFisherCount() const = 0;

  protected:
    ~CrewFishersFace() = default;
};

}  // namespace core
