// The ad unit identifiers of the build, one per advertisement kind and network,
// read from "<content>/ads.json" at start. Config::isFormalADs picks the
// production set over the networks' test set.
#pragma once

#include <string>
#include <string_view>

namespace ads {

struct AdUnitSet {
    std::string rewarded;
    std::string interstitial;
    std::string banner;
};

struct AdUnits {
    AdUnitSet admob;
    AdUnitSet pangle;
};

// The set of both networks from the JSON text of an ads file. A missing or
// malformed entry keeps the built-in test unit of its kind (and logs a warning),
// so a damaged file never leaves a network without a unit.
AdUnits ParseAdUnits(std::string_view jsonText, bool formal);
// ParseAdUnits of the file at path; an unreadable file gives the test units.
AdUnits LoadAdUnits(const std::string& path, bool formal);
// The networks' public test units, also the fallback of the two above.
AdUnits TestAdUnits();

}  // namespace ads
