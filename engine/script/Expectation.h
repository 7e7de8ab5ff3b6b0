// Checks of a JSON state document, as scripts write them:
//   {"path": "prefs.diamond", "eq": 5}
//   {"path": "runtime.money", "ge": "1000000000000"}
//   {"path": "ui.panels", "contains": "shopDialog"}
//   {"path": "prefs.isNewPlayer", "exists": false}
//   {"path": "prefs.diamond", "eqPath": "calls.-1.result"}
//
// Comparisons: eq, ne, gt, ge, lt, le, contains, exists; several in one check
// must all hold; "eqPath" compares with the value at another path of the same
// state (a result a call recorded, when the game's random draws decide it). Values compare as JSON,
// except that numbers compare by value (whole numbers exactly; a found value that is a 32-bit float
// equals the script value that rounds to the same float, so a stored 0.2f equals 0.2; "tolerance"
// allows an absolute difference, for times summed over frames), and two decimal
// integer texts ("1234567890123456789012") compare as whole numbers of
// any size. The ordering comparisons also take an integer number against a
// decimal text, so a money text can be checked against a plain bound. "contains"
// looks for a substring in a text, an element in an array, a key in an object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::script {

enum class Comparison { Eq, Ne, Gt, Ge, Lt, Le, Contains };

struct Expectation {
    std::string path;
    std::vector<std::pair<Comparison, nlohmann::json>> comparisons;
    std::optional<bool> exists;
    std::optional<std::string> eqPath;  // equal to the value found there
    std::optional<double> tolerance;    // absolute, for numbers
};

// Reads a check from its JSON; on a malformed one returns nullopt and sets
// error to what was expected ("expected \"path\" to be a text").
std::optional<Expectation> ParseExpectation(const nlohmann::json& body, std::string& error);

// Nullopt when every comparison holds, else one line saying what was expected
// and what was found ("prefs.diamond: expected eq 5, found 3").
std::optional<std::string> CheckExpectation(const Expectation& expectation,
                                            const nlohmann::json& document);

// Equality as checks see it (see above); used by call steps with "expect" too.
bool ValuesMatch(const nlohmann::json& found, const nlohmann::json& expected,
                 std::optional<double> tolerance = std::nullopt);

// Sign of a - b for two decimal integer texts (optional '-' or '+', digits only),
// or nullopt when either is not one.
std::optional<int> CompareDecimalTexts(const std::string& a, const std::string& b);

// The name scripts use for a comparison ("eq", "contains").
const char* ComparisonName(Comparison comparison);

}  // namespace engine::script
