// The countdown of a running boost's bag item: it ticks once a second on the game clock, shows
// the time left on the item's badge (and in the boost dialog while that shows this item), and
// ends the boost when its time is up. Lives on the item's node, so it goes with the item.
#pragma once

#include <memory>

#include "core/data/BagData.h"
#include "engine/scene/Component.h"

namespace rewards {

class BagManager;

class RightItemController final : public engine::Component {
  public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RightItemController>(*this);
    }

    // Starts counting for the record at list position aPosition; the badge shows unless the
    // boost dialog is open.
    void StartCountDown(BagManager& bag, int aPosition);
    // The boost dialog opens (true) or closes (false) on this item.
    void SetIsOpen(BagManager& bag, bool aIsOpen);
    // One frame of the countdown; deltaSeconds on the game clock.
    void Tick(BagManager& bag, float deltaSeconds);

    bool isCountDown = false;
    int position = 0;
    // Starts at a full second so the first tick after StartCountDown is immediate.
    float timer = 1.0f;
    core::BagItemData data;
    bool isDestroy = false;
    bool isOpen = false;
};

}  // namespace rewards
