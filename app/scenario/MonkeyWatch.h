// What the monkey player checks while it plays: the rules a session must keep whatever
// the player taps, each with the grace it needs before a passing state becomes a fault
// (a panel is half-open for a moment while it pops in; a story may pause the game).
// AfterFrame runs after every frame, AfterAction after every action; each returns the
// first rule broken, as a sentence, or nothing. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace app {

class GameApp;

struct MonkeyLimits {
    // Most catalogue panels showing on the screen at once.
    int maxActivePanels = 6;
    // Real seconds the game clock may run slowed or stopped with no ad and no intro showing.
    double pausedRealSeconds = 60.0;
    // Game seconds a panel may stay active with its content at scale 0.
    double halfOpenGameSeconds = 3.0;
    // Game seconds a bag item may stay outside the screen, or out of its column.
    double bagOutsideGameSeconds = 3.0;
};

class MonkeyWatch {
  public:
    explicit MonkeyWatch(MonkeyLimits limits) : limits_(limits) {}

    // The clock rule, counted over the frame just run (realSeconds long).
    std::optional<std::string> AfterFrame(GameApp& app, double realSeconds);
    // The state rules: counters, panels, the bag column.
    std::optional<std::string> AfterAction(GameApp& app);

  private:
    MonkeyLimits limits_;
    double pausedSeconds_ = 0.0;                   // real seconds slowed with nothing to excuse it
    double lastGameSeconds_ = -1.0;                // game clock at the previous AfterAction
    std::map<std::string, double> halfOpenSince_;  // panel name -> game seconds
    double bagOutsideSeconds_ = 0.0;               // game seconds some bag item has been off screen
    double orphanPopUpSeconds_ = 0.0;              // game seconds a VIP pop-up has shown alone
};

}  // namespace app
