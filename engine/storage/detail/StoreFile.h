// The loading rules both stores share: a missing file is an empty store, a damaged
// one is reported in one log line, keeps every member that can be read, and is
// set aside as "<file>.bad" (".bad.2" ... ".bad.5" beside earlier ones, the oldest
// making room when all are taken) before anything overwrites it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/StoreLoadOutcome.h"

namespace engine::detail {

// Takes one salvaged member; returns false if it is of no use (wrong type, unknown
// place), which counts it as dropped.
using StoreMemberAcceptor =
    std::function<bool(const std::vector<std::string>& path, nlohmann::ordered_json&& value)>;

struct StoreFileLoad {
    StoreLoadOutcome outcome = StoreLoadOutcome::Missing;
    // Damaged only: the original is safely set aside, so the store may (and should)
    // write its clean content over the file.
    bool setAside = false;
    std::size_t kept = 0;  // members taken
    // The file was missing or held nothing readable, and its previous good copy
    // "<file>.bak" was loaded instead: the store should write the file again.
    bool fromBackup = false;
};

struct StoreTextLoad {
    bool complete = false;  // the text was one well-formed object
    std::string problem;    // why not
    std::size_t kept = 0;
    std::size_t dropped = 0;  // members refused by the acceptor
    bool Clean() const { return complete && dropped == 0; }
};

// Hands every readable member of text to accept; touches no file and logs nothing.
StoreTextLoad LoadStoreText(std::string_view text, int unpackDepth,
                            const StoreMemberAcceptor& accept);

// Loads the store file at path; unpackDepth as for SalvageJsonObject.
StoreFileLoad LoadStoreFile(const std::string& path, int unpackDepth,
                            const StoreMemberAcceptor& accept);

// LoadStoreFile, falling back to the previous good copy "<path>.bak" when the file
// is missing or nothing in it can be read.
StoreFileLoad LoadStoreFileOrBackup(const std::string& path, int unpackDepth,
                                    const StoreMemberAcceptor& accept);

// Text for a float that reads back to the same 32-bit value: the shortest decimal
// that does, as a JSON number; "NaN", "Infinity" or "-Infinity" as a JSON string.
nlohmann::ordered_json FloatToJson(float value);
// Reads FloatToJson's output back (any JSON number is accepted); false if value is
// not a number, is one of those strings, or lies outside the float range.
bool FloatFromJson(const nlohmann::ordered_json& value, float& out);

// Store files are written with invalid UTF-8 replaced rather than refused.
std::string DumpStoreJson(const nlohmann::ordered_json& document);

}  // namespace engine::detail
