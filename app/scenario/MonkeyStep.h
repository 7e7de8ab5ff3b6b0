// The "monkey" step: a seeded, curious player. For the given seconds of frames it taps a
// random visible, interactable button (through the real hit test and pointer routing, as
// "tap" does), now and then rakes the sea, drags over a floating box, pokes a random spot,
// waits a while, moves the wall clock on so offers, sign-in days and boosts come, or (with
// "restarts") closes and reopens the game. After
// every frame and action it checks the rules of MonkeyWatch and stops the run at the first
// one broken, printing it with the last actions. The same seed on the same script plays
// the same game, so a failing run is replayed by running it again (with "stopAfter" to
// stop just before the action that broke it, then "screenshot" or "dump"):
//
//   {"monkey": 600, "seed": 7, "log": "monkey.log", "maxPanels": 6, "restarts": true,
//    "stopAfter": 120}
#pragma once

namespace app {

// Registers "monkey" with the scenario runner.
void RegisterMonkeyStep();

}  // namespace app
