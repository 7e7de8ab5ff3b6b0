/*
 * Turns a JSON dump into a flat map from dotted path to leaf value, and compares two such maps.
 * ReadLedger lifts the bag out first and sorts it, then sends the other sections through Flatten,
 * which drops ignored prefixes and volatile keys on the way down. Differences and CountDifferences
 * share one rule for a mismatch: a changed, missing or extra path counts once.
 */
#include "tests/app/interrupt/Ledger.h"

#include <algorithm>

namespace interrupt {

namespace {

// Keys that change with the clock or with play, not with what the player owns.
bool IsVolatileKey(const std::string& key) {
    // The match is case-sensitive and takes the whole subtree: a key such as "bonusTimes" is
    // dropped with all it holds.
    return key == "progress" || key == "openTime" || key == "refreshTime" ||
           key.find("Time") != std::string::npos;
}

bool IsIgnored(const std::string& path, const std::vector<std::string>& ignored) {
    // A plain text prefix, not a path segment: "prefs.money" also covers "prefs.moneyBox".
    return std::any_of(ignored.begin(), ignored.end(),
                       [&path](const std::string& prefix) { return path.rfind(prefix, 0) == 0; });
}

void Flatten(const nlohmann::json& value, const std::string& path,
             const std::vector<std::string>& ignored, Ledger& out) {
    if (IsIgnored(path, ignored)) return;
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (!IsVolatileKey(key)) Flatten(child, path + "." + key, ignored, out);
        }
    } else if (value.is_array() && !value.empty()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            Flatten(value[i], path + "." + std::to_string(i), ignored, out);
        }
    } else {
        // An empty array is kept here as a leaf, so [5] gives "x.0" and [] gives "x"; an empty
        // object leaves no entry.
        out[path] = value;
    }
}

// Items by what they are, not where they sit: a bag that holds the same items in
// another order holds the same things.
nlohmann::json SortedBag(const nlohmann::json& items) {
    std::vector<std::string> shown;
    if (items.is_array()) {
        // Each item is a copy, so erasing its time leaves the caller's dump alone. Equal items
        // stay as separate entries, so losing one of two still shows.
        for (nlohmann::json item : items) {
            if (item.is_object()) item.erase("openTime");
            shown.push_back(item.dump());
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

}  // namespace

Ledger ReadLedger(const nlohmann::json& dump, const std::vector<std::string>& ignored) {
    Ledger ledger;
    nlohmann::json gameData = dump.value("gameData", nlohmann::json::object());
    if (gameData.is_object() && gameData.contains("bagData")) {
        const nlohmann::json bag = SortedBag(gameData["bagData"].value("data", nlohmann::json()));
        // Left in place, the bag would also be flattened by index, and a mere change of order
        // would count as a difference.
        gameData.erase("bagData");
        // The bag is ignored under the path "bag"; "gameData.bagData" no longer matches anything.
        if (!IsIgnored("bag", ignored)) ledger["bag"] = bag;
    }
    Flatten(gameData, "gameData", ignored, ledger);
    Flatten(dump.value("records", nlohmann::json::object()), "records", ignored, ledger);
    Flatten(dump.value("prefs", nlohmann::json::object()), "prefs", ignored, ledger);
    if (const auto vip = dump.find("vip"); vip != dump.end() && vip->is_object()) {
        Flatten(vip->value("spentPoints", nlohmann::json()), "vip.spentPoints", ignored, ledger);
    }
    return ledger;
}

std::vector<std::string> Differences(const Ledger& expected, const Ledger& found,
                                     std::size_t most) {
    std::vector<std::string> lines;
    auto add = [&lines, most](const std::string& path, const std::string& want,
                              const std::string& got) {
        // Missing and changed paths come first, so a small limit can hide the extra ones;
        // CountDifferences has no limit.
        if (lines.size() < most) lines.push_back(path + ": expected " + want + ", found " + got);
    };
    for (const auto& [path, value] : expected) {
        const auto other = found.find(path);
        if (other == found.end()) {
            add(path, value.dump(), "nothing");
        } else if (other->second != value) {
            add(path, value.dump(), other->second.dump());
        }
    }
    for (const auto& [path, value] : found) {
        if (!expected.contains(path)) add(path, "nothing", value.dump());
    }
    return lines;
}

std::size_t CountDifferences(const Ledger& expected, const Ledger& found) {
    std::size_t count = 0;
    for (const auto& [path, value] : expected) {
        const auto other = found.find(path);
        if (other == found.end() || other->second != value) ++count;
    }
    for (const auto& [path, value] : found) {
        if (!expected.contains(path)) ++count;
    }
    return count;
}

nlohmann::json ToJson(const Ledger& ledger) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [path, value] : ledger) json[path] = value;
    return json;
}

Ledger FromJson(const nlohmann::json& json) {
    Ledger ledger;
    for (const auto& [path, value] : json.items()) ledger[path] = value;
    return ledger;
}

}  // namespace interrupt
