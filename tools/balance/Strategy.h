// How a simulated player plays: when they open the game, for how long, and what they
// do while it is open. The same decisions serve every strategy; the strategy says
// whether they sweep the sea and whether they watch the rewarded ads offered.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct Strategy {
    std::string name;
    // Sessions a day, each {start hour (UTC), shortest minutes, longest minutes}.
    struct Session {
        double startHour;
        double minMinutes;
        double maxMinutes;
    };
    std::vector<Session> sessions;
    bool sweeps = true;  // rakes the sea, fights bosses
    bool watchesAds = false;
};

// "active", "idle" and "ads"; an unknown name gives an empty name.
Strategy StrategyNamed(const std::string& name);
const std::vector<std::string>& StrategyNames();

}  // namespace balance
