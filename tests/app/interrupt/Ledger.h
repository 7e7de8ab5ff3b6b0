// What a player owns, read from the app's dump: the saved model, the records and the
// preferences, flattened to one value per path ("prefs.diamond",
// "gameData.membersData.buyMemberIndex.0"). Timestamps and counters that move by
// themselves while the game runs are left out, and the bag is kept as a sorted list of
// its items, so two ledgers are equal exactly when the player holds the same things.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace interrupt {

using Ledger = std::map<std::string, nlohmann::json>;

// The ledger of a dump (GameApp::Dump()), leaving out every path that starts with one
// of `ignored`.
Ledger ReadLedger(const nlohmann::json& dump, const std::vector<std::string>& ignored);

// "path: expected X, found Y" for every path that differs, at most `most` of them.
std::vector<std::string> Differences(const Ledger& expected, const Ledger& found, std::size_t most);
std::size_t CountDifferences(const Ledger& expected, const Ledger& found);

nlohmann::json ToJson(const Ledger& ledger);
Ledger FromJson(const nlohmann::json& json);

}  // namespace interrupt
