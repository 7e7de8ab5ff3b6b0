// What an on-screen bag item knows of its record: the record's id, by which the item finds its
// record when it acts (a tap, a countdown tick) however the list has moved since. For a
// running boost it is also the countdown: it ticks once a second on the game clock, shows the
// time left on the item's badge (and in the boost dialog while that shows this item), and ends
// the boost when its time is up. Lives on the item's node, so it goes with the item.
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

    // Starts counting down the running boost of this item's record; the badge shows unless the
    // boost dialog is open.
    void StartCountDown(BagManager& bag);
    // The boost dialog opens (true) or closes (false) on this item.
    void SetIsOpen(BagManager& bag, bool aIsOpen);
    // One frame of the countdown; deltaSeconds on the game clock.
    void Tick(BagManager& bag, float deltaSeconds);

    // The record this item stands for.
    core::BagItemId itemId = 0;
    bool isCountDown = false;
    // Starts at a full second so the first tick after StartCountDown is immediate.
    float timer = 1.0f;
    // The running boost's kind, kept so its effect can be switched off even when the record
    // left the bag some other way (a reset).
    core::GainType gainType = core::GainType::SeaFishDouble;
    bool isDestroy = false;
    bool isOpen = false;
};

}  // namespace rewards
