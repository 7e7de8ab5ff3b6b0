// Reads a JSON object member by member, keeping every member that parsed whole
// even when the text breaks off or goes wrong further on. The stores load their
// files through this so that a cut-off or hand-damaged file loses only what is
// actually unreadable.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/BoundedJson.h"

namespace engine::detail {

struct SalvageResult {
    bool complete = false;  // the whole text was one well-formed object
    std::string problem;    // what went wrong, when not complete
};

// Called once per salvaged member with the keys that lead to it.
using SalvagedMember =
    std::function<void(const std::vector<std::string>& path, nlohmann::ordered_json&& value)>;

// Walks the object in text. With unpackDepth 1 every member of the top object is
// handed over whole; with 2, members of the top object that are themselves
// objects are opened and their members handed over (a top member that is not an
// object is handed over whole, with a path of one key). Members that complete
// before an error are still handed over; the one an error cuts through is not.
SalvageResult SalvageJsonObject(std::string_view text, int unpackDepth,
                                const SalvagedMember& onMember);

}  // namespace engine::detail
