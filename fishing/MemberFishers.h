// The automatic fishers the crew brings: one figure per hired member, standing on
// the boat's deck in hiring order. Each figure carries an Angler, so it catches
// fish on its own timer like the extra fishers of the ad boost. The figures live
// in their own group ("memberFishers") beside the boost's group, which the boost
// shows and hides without touching the crew.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace fishing {

class MemberFishers {
  public:
    // Finds or makes the group beside automaticFishContent (under the game canvas).
    // Without a game canvas (small test scenes) no figure is drawn.
    void Attach(engine::Node& root);
    // One figure per entry of hires (member indexes), icons from smallIcons; figures
    // are added for new hires and never taken away (nothing leaves the crew).
    void Refresh(const std::vector<int>& hires, const std::vector<std::string>& smallIcons);
    // Number of figures on deck.
    std::size_t Count() const;
    engine::Node* Group() const { return group_.Get(); }

    // Where figure n (0-based) stands, in world units at zoom 1: along the deck, both
    // sides of the boat's middle, nearest first.
    static engine::Vec2 DeckPosition(std::size_t n);

  private:
    engine::NodeHandle group_;
};

}  // namespace fishing
