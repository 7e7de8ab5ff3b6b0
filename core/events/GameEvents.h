// The changes a feature announces and whoever shows them subscribes to. One set
// lives on the Game for the scene's lifetime (`game_.Events()`); the model changes
// first, then the event is published (the model first, the screen second).
#pragma once

#include <string_view>

#include "core/events/Event.h"
#include "core/events/SubscriberOrder.h"

namespace core {

class Money;

struct GameEvents {
    // The player's money after the change, and the same amount as decimal digits
    // (written once, so no subscriber turns a big number into text again).
    Event<const Money&, std::string_view> moneyChanged;
    // The diamonds credited (the counter may lag while some are in flight).
    Event<int> diamondsChanged;
    // VIP experience or level changed.
    Event<> vipExperienceChanged;
    // The text table in use changed; every visible text is written again.
    Event<> languageChanged;
    // The bonus totals were rebuilt or changed.
    Event<> bonusTotalsChanged;
    // The sea point (the current sea) changed.
    Event<> seaPointChanged;
    // An item came into the bag or left it.
    Event<> bagContentsChanged;
    // The fish count (GameManager's numberOfFishing) after the change.
    Event<int> fishCountChanged;
    // The sea-progress bar's fill, 0..1, after GameManager measured the money against
    // the next sea point's price.
    Event<float> pointProgressChanged;
};

}  // namespace core
