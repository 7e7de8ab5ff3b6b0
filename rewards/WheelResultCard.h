// The card over the lucky wheel that tells the player what a stopped spin won: the income
// multiple and how long it runs (or that a higher running one stays), the jackpot, and the
// diamonds paid. It pops in when the wheel stops, stays a few seconds and shrinks away; it
// only shows what the spin has already paid. Main thread.
#pragma once

#include <cstdint>

namespace engine {
class Node;
class TweenRunner;
}  // namespace engine

namespace rewards {

struct WheelResult {
    int multiple = 0;         // the landed segment's income multiple; 0 for the jackpot
    int diamonds = 0;         // diamonds the spin paid to the player
    int runningMultiple = 0;  // the bag's multiplier after the spin (0: none)
    std::int64_t endsAt = 0;  // when that multiplier ends, Unix seconds
    std::int64_t now = 0;     // Unix seconds
};

// Fills `card` (the layout's "wheelResult") with `result` in the current language and pops it
// in on `tweens` (game clock) for kWheelResultSeconds; without tweens it only shows.
void ShowWheelResult(engine::Node& card, const WheelResult& result, engine::TweenRunner* tweens);
// Takes the card away at once (a new spin starts).
void HideWheelResult(engine::Node& card, engine::TweenRunner* tweens);

// How long the card stays after it has popped in, seconds of game time.
inline constexpr float kWheelResultSeconds = 3.0f;

}  // namespace rewards
