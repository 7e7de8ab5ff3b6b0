/*
 * Collects the events, purchases and samples of one simulated run and turns them into files.
 * Events go into a list in the order they are noted, and the first to carry a given milestone key
 * is kept under that key. The gap figures walk the events or purchases once and rely on rising
 * play time. Write puts samples and events into CSV files and the milestones and gaps into a JSON
 * summary, all named after the strategy.
 */
#include "Recorder.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace balance {
namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // A quote inside the text is doubled as CSV requires, so a "b" c becomes "a ""b"" c", and
    // commas in it do not split the field.
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

void Recorder::Note(const Event& event, const std::string& milestone) {
    events_.push_back(event);
    // Later events with the same key leave the first time standing; an empty key marks no
    // milestone.
    if (!milestone.empty() && milestones_.count(milestone) == 0) milestones_[milestone] = event;
}

double Recorder::MilestoneSeconds(const std::string& key) const {
    const auto it = milestones_.find(key);
    // -1 means never reached, as 0 could be a real time.
    return it == milestones_.end() ? -1.0 : it->second.playSeconds;
}

double Recorder::LongestGapWithoutNews(double untilSeconds) const {
    double last = 0.0;
    double longest = 0.0;
    for (const Event& event : events_) {
        // Skipped before last moves, so routine buying does not end a gap.
        if (event.kind == "upgrade" || event.kind == "boat") continue;
        if (event.playSeconds > untilSeconds) break;
        longest = std::max(longest, event.playSeconds - last);
        last = event.playSeconds;
    }
    // The stretch after the last news counts too: news at 600 and 2000 with a limit of 3600 gives
    // gaps of 600, 1400 and 1600, so 1600.
    return std::max(longest, untilSeconds - last);
}

double Recorder::LongestGapWithoutGain(double gain, double untilSeconds) const {
    double last = 0.0;
    double longest = 0.0;
    for (const Purchase& purchase : purchases_) {
        // gain is a fraction, so 0.1 keeps purchases of ten percent or more.
        if (purchase.gain < gain) continue;
        if (purchase.playSeconds > untilSeconds) break;
        longest = std::max(longest, purchase.playSeconds - last);
        last = purchase.playSeconds;
    }
    return std::max(longest, untilSeconds - last);
}

void Recorder::Write(const std::string& folder) const {
    // The folder must already exist, since ofstream creates no directories.
    std::ofstream csv(folder + "/" + strategy_ + ".csv");
    csv << "strategy,play_seconds,days,money,income_per_second,catch_multiplier,book_factor,"
           "wheel_multiple,skill_factor,sea_point,max_sea_point,boat_level,crew,crew_levels,"
           "returns,fish_experience,diamonds,vip_level,fish_caught\n";
    for (const Sample& s : samples_) {
        // Values must stay in the order of the header above.
        csv << strategy_ << ',' << s.playSeconds << ',' << s.days << ',' << s.money << ','
            << s.incomePerSecond << ',' << s.catchMultiplier << ',' << s.bookFactor << ','
            << s.wheelMultiple << ',' << s.skillFactor << ',' << s.seaPoint << ',' << s.maxSeaPoint
            << ',' << s.boatLevel << ',' << s.crew << ',' << s.crewLevels << ',' << s.returns << ','
            << s.fishExperience << ',' << s.diamonds << ',' << s.vipLevel << ',' << s.fishCaught
            << '\n';
    }
    std::ofstream events(folder + "/" + strategy_ + "-events.csv");
    events << "play_seconds,days,kind,what\n";
    for (const Event& e : events_) {
        events << e.playSeconds << ',' << e.days << ',' << e.kind << ',' << Quoted(e.what) << '\n';
    }
    nlohmann::ordered_json summary;
    summary["strategy"] = strategy_;
    // Without samples a default Sample stands in, as back() on an empty vector is undefined.
    const Sample last = samples_.empty() ? Sample{} : samples_.back();
    summary["playSeconds"] = last.playSeconds;
    summary["days"] = last.days;
    for (const auto& [key, event] : milestones_) {
        summary["milestones"][key] = {
            {"playSeconds", event.playSeconds}, {"days", event.days}, {"what", event.what}};
    }
    summary["longestGapWithoutNewsFirstHour"] = LongestGapWithoutNews(3600.0);
    summary["longestGapWithoutTenPercent"] = LongestGapWithoutGain(0.1, last.playSeconds);
    nlohmann::ordered_json bought = nlohmann::ordered_json::array();
    for (const Purchase& p : purchases_) {
        if (p.gain >= 0.1) bought.push_back({p.playSeconds, p.gain, p.what});
    }
    summary["tenPercentPurchases"] = bought.size();
    std::ofstream(folder + "/" + strategy_ + "-milestones.json") << summary.dump(1) << '\n';
}

}  // namespace balance
