#include "Strategy.h"

namespace balance {

Strategy StrategyNamed(const std::string& name) {
    // Three sittings of 10-20 minutes: before work, at lunch, in the evening.
    const std::vector<Strategy::Session> player = {{7.5, 10, 20}, {12.5, 10, 20}, {20.0, 10, 20}};
    if (name == "active") return {"active", player, true, false};
    if (name == "ads") return {"ads", player, true, true};
    // Four glances of two minutes: collect what the crew caught and spend it.
    if (name == "idle")
        return {"idle", {{8, 2, 2}, {12, 2, 2}, {17, 2, 2}, {22, 2, 2}}, false, false};
    return {};
}

const std::vector<std::string>& StrategyNames() {
    static const std::vector<std::string> names = {"active", "idle", "ads"};
    return names;
}

}  // namespace balance
