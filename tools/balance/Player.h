// A simulated player on the real game: opens it at the strategy's hours, plays each
// session as the strategy says and closes it again, day after day.
//
// While the game is open the player takes every story line and hint out of the way,
// claims what the bag, the tasks, the sign-in and the wheel offer, buys the upgrade that
// adds the most income for its price, hires and levels crew, moves on to the next sea
// when it can pay for it and returns to the first sea when the fish experience is worth
// more than the run it gives up. Everything goes through the game's operations; what
// happened is handed to the Recorder.
#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameDriver.h"
#include "Recorder.h"
#include "Strategy.h"

namespace balance {

class Player {
  public:
    Player(GameDriver& game, Strategy strategy, Recorder& recorder, std::uint64_t seed);

    // Plays from the first opening until `days` calendar days have passed, or until
    // `playSeconds` of play when it is above 0. `progress` gets the fraction done.
    void Play(double days, double playSeconds, const std::function<void(double)>& progress);

    // Screenshots at these minutes of play, written as <folder>/play-<minutes>min.png.
    void TakeScreenshots(std::vector<double> minutes, std::string folder);

  private:
    void PlaySession(double seconds);
    // One look at the screen: stories, hints, dialogs, the bag, purchases, the sea.
    void Tend();
    void TendSafely();
    void WatchBosses();
    void FightBoss(double seconds);
    void ClearStoriesAndHints();
    void TakeBagItem();
    void TakeDailies();
    void BuyUpgrades();
    void MoveOn();
    void Crew();
    void Goods();
    void Vip();
    void WaitForAds();
    void CloseInterstitial();
    void Sample();
    void ScreenshotIfDue();

    double Money();
    double Days() const { return (game_.WallClock() - startWall_) / 86400.0; }
    double Income() const;  // money per second earned lately by catches
    double CatchMultiplier();

    GameDriver& game_;
    Strategy strategy_;
    Recorder& recorder_;
    std::mt19937_64 random_;
    nlohmann::json state_;
    double startWall_ = 0.0;
    double sessionLeft_ = 0.0;
    double nextSample_ = 0.0;
    // Money earned in frames over the recent window, for the income figure.
    double windowEarned_ = 0.0;
    double windowSeconds_ = 0.0;
    double income_ = 0.0;
    bool sweeping_ = true;
    int returns_ = 0;
    int vipLevel_ = 0;
    bool bossPresent_ = false;
    double goodBoxWaitUntil_ = 0.0;
    std::vector<double> shotMinutes_;
    std::string shotFolder_;
    bool strokeDown_ = true;
    int bossesCaught_ = 0;
    int maxPoint_ = 1;
    std::set<std::string> reported_;
};

}  // namespace balance
