/*
 * Builds the ad unit identifiers of both networks by laying the entries of a JSON file over the
 * built-in test units. LoadAdUnits reads the file, ParseAdUnits parses the text, and ReadSet
 * copies one network's chosen set. Failures are logged and leave test units in place, so callers
 * get a usable result without checking for errors.
 */
#include "ads/AdUnits.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"
#include "engine/storage/BoundedJson.h"

namespace ads {
namespace {

void ReadSet(const nlohmann::json& root, const char* network, bool formal, AdUnitSet& set,
             bool& complete) {
    const char* setName = formal ? "production" : "test";
    // Stays null when the network or its set is absent or not an object; the three reads below
    // then keep what the set already holds. The checks run from the outside in because indexing a
    // const JSON value needs an existing key. With formal true, "admob" leads to
    // root["admob"]["production"].
    const nlohmann::json* units = nullptr;
    if (root.is_object() && root.contains(network) && root[network].is_object() &&
        root[network].contains(setName) && root[network][setName].is_object()) {
        units = &root[network][setName];
    }
    auto read = [&](const char* kind, std::string& into) {
        if (units && units->contains(kind) && (*units)[kind].is_string() &&
            !(*units)[kind].get<std::string>().empty()) {
            into = (*units)[kind].get<std::string>();
        } else {
            // Only ever cleared, so one flag can gather the gaps of both networks into a single
            // warning.
            complete = false;
        }
    };
    read("rewarded", set.rewarded);
    read("interstitial", set.interstitial);
    read("banner", set.banner);
}

}  // namespace

AdUnits TestAdUnits() {
    AdUnits units;
    // The values follow the field order of AdUnitSet: rewarded, interstitial, banner. All are
    // strings, so a swap would still compile.
    units.admob = {"ca-app-pub-3940256099942544/5224354917",
                   "ca-app-pub-3940256099942544/1033173712",
                   "ca-app-pub-3940256099942544/6300978111"};
    units.pangle = {"980088188", "980088192", "980088196"};
    return units;
}

AdUnits ParseAdUnits(std::string_view jsonText, bool formal) {
    // Starting from the test units is what makes each identifier fall back on its own.
    AdUnits units = TestAdUnits();
    std::string why;
    const std::optional<nlohmann::json> parsed = engine::ParseBoundedJson(jsonText, &why);
    if (!parsed) {
        engine::LogWarning("ads.json is not valid JSON (" + why + "); using the test ad units");
        return units;
    }
    const nlohmann::json& root = *parsed;
    bool complete = true;
    ReadSet(root, "admob", formal, units.admob, complete);
    ReadSet(root, "pangle", formal, units.pangle, complete);
    if (!complete) engine::LogWarning("ads.json lacks some ad units; those use the test units");
    return units;
}

AdUnits LoadAdUnits(const std::string& path, bool formal) {
    std::string why;
    const std::optional<std::string> text = engine::ReadJsonAsset(path, &why);
    if (!text) {
        engine::LogWarning("no ad unit file at " + path + " (" + why +
                           "); using the test ad units");
        return TestAdUnits();
    }
    return ParseAdUnits(*text, formal);
}

}  // namespace ads
