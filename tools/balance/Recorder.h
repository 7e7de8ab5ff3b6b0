// What a simulated player went through: the state sampled over time, the first time
// each milestone came, everything new the player met, and each purchase with the
// share of income it added. Writes them as CSV and JSON for plot.py, and checks the
// early milestones against the content's targets.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace balance {

struct Sample {
    double playSeconds = 0;  // seconds played, time away not counted
    double days = 0;         // calendar days since the first opening
    double money = 0;
    double incomePerSecond = 0;
    double catchMultiplier = 0;  // what one dollar of fish value pays
    double bookFactor = 0;       // stars x fish experience
    double wheelMultiple = 0;
    double skillFactor = 0;  // the rest: boat, crew, goods
    int seaPoint = 1;
    int maxSeaPoint = 1;
    int boatLevel = 1;
    int crew = 0;
    int crewLevels = 0;
    int returns = 0;
    int fishExperience = 0;
    int diamonds = 0;
    int vipLevel = 0;
    int fishCaught = 0;
};

struct Event {
    double playSeconds = 0;
    double days = 0;
    std::string kind;  // "sea", "crew", "return", "boat", "upgrade", "box", "feature", "vip", ...
    std::string what;
};

struct Purchase {
    double playSeconds = 0;
    double days = 0;
    double gain = 0;  // estimated share of income added (0.1 = 10 %)
    std::string what;
};

class Recorder {
  public:
    explicit Recorder(std::string strategy) : strategy_(std::move(strategy)) {}

    void Add(const Sample& sample) { samples_.push_back(sample); }
    // Records an event; a milestone (the first of its key) is kept with its time.
    void Note(const Event& event, const std::string& milestone = "");
    void Bought(const Purchase& purchase) { purchases_.push_back(purchase); }

    // strategy.csv (samples), strategy-events.csv, strategy-milestones.json.
    void Write(const std::string& folder) const;

    // The milestone's play seconds and calendar days, or a negative time if it never came.
    double MilestoneSeconds(const std::string& key) const;
    // The longest play between two new things (events that are not plain upgrades),
    // from the start up to `untilSeconds`.
    double LongestGapWithoutNews(double untilSeconds) const;
    // The longest play without a purchase adding at least `gain` of income.
    double LongestGapWithoutGain(double gain, double untilSeconds) const;

    const std::vector<Sample>& Samples() const { return samples_; }

  private:
    std::string strategy_;
    std::vector<Sample> samples_;
    std::vector<Event> events_;
    std::vector<Purchase> purchases_;
    std::map<std::string, Event> milestones_;
};

}  // namespace balance
