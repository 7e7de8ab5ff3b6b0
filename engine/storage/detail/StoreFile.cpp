/*
 * Loads a store's JSON file member by member through an acceptor callback, and turns floats and
 * whole documents into store text. LoadStoreText does the parsing and counting without touching a
 * file; LoadStoreFile adds reading, setting aside and logging around it; LoadStoreFileOrBackup
 * tries the ".bak" copy when the first pass yields nothing. The acceptor fills the caller's store
 * as parsing goes on, so members it took from a damaged file stay taken.
 */
#include "engine/storage/detail/StoreFile.h"

#include <sys/stat.h>

#include <cstdio>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/detail/JsonSalvage.h"

namespace engine::detail {
namespace {

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "saves/a.json" gives "a.json"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies the damaged bytes aside; a file we cannot even read is moved aside. The
// name it went to, or nothing.
std::optional<std::string> SetAside(const std::string& path, const std::string* bytes) {
    const std::string aside = FreeDamagedCopyName(path);
    // With bytes in hand the original stays at path and a copy is written; with a null pointer the
    // rename takes the original away from path.
    if (bytes ? WriteFileAtomically(aside, *bytes)
              : std::rename(path.c_str(), aside.c_str()) == 0) {
        return aside;
    }
    return std::nullopt;
}

void ReportDamage(const std::string& path, const std::string& problem, std::size_t kept,
                  std::size_t dropped, const std::optional<std::string>& aside) {
    const std::string name = FileNameOf(path);
    std::string line = name + " is damaged (" + problem + "): kept " + std::to_string(kept) +
                       " entries, dropped " + std::to_string(dropped) + "; ";
    line += aside ? "the original is kept as " + FileNameOf(*aside)
                  : "could not keep the original aside, it stays until the next change";
    LogError(line);
}

}  // namespace

StoreTextLoad LoadStoreText(std::string_view text, int unpackDepth,
                            const StoreMemberAcceptor& accept) {
    StoreTextLoad load;
    const SalvageResult result = SalvageJsonObject(
        text, unpackDepth,
        [&](const std::vector<std::string>& keys, nlohmann::ordered_json&& value) {
            // The value is handed over as an rvalue, so the acceptor may move it into the store
            // instead of copying it.
            if (accept(keys, std::move(value))) {
                ++load.kept;
            } else {
                // Counts only members that were parsed and then refused; text the salvage could
                // not parse shows up in complete and problem instead.
                ++load.dropped;
            }
        });
    load.complete = result.complete;
    load.problem = result.problem;
    return load;
}

StoreFileLoad LoadStoreFile(const std::string& path, int unpackDepth,
                            const StoreMemberAcceptor& accept) {
    StoreFileLoad load;
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxJsonFileBytes);
    if (!bytes) {
        // The outcome is still Missing here, its default, so a file that does not exist is neither
        // logged nor set aside.
        if (!PathExists(path)) return load;  // first run
        load.outcome = StoreLoadOutcome::Damaged;
        const auto aside = SetAside(path, nullptr);
        load.setAside = aside.has_value();
        ReportDamage(path, "cannot be read", 0, 0, aside);
        return load;
    }

    const StoreTextLoad text = LoadStoreText(*bytes, unpackDepth, accept);
    load.kept = text.kept;
    if (text.Clean()) {
        load.outcome = StoreLoadOutcome::Loaded;
        return load;
    }
    load.outcome = StoreLoadOutcome::Damaged;
    const auto aside = SetAside(path, &*bytes);
    load.setAside = aside.has_value();
    // A complete text gets here only because the acceptor refused something, so the reason is
    // worded here; otherwise the parser's own problem is reported.
    ReportDamage(path, text.complete ? "entries of the wrong type" : text.problem, text.kept,
                 text.dropped, aside);
    return load;
}

StoreFileLoad LoadStoreFileOrBackup(const std::string& path, int unpackDepth,
                                    const StoreMemberAcceptor& accept) {
    StoreFileLoad load = LoadStoreFile(path, unpackDepth, accept);
    // A well-formed file with no members counts as Loaded, so an intentionally empty store is not
    // refilled from the backup. One kept member is also enough to stay with the main file.
    if (load.kept > 0 || load.outcome == StoreLoadOutcome::Loaded) return load;
    const std::string backup = path + ".bak";
    const std::optional<std::string> bytes = ReadWholeFile(backup, kMaxJsonFileBytes);
    if (!bytes) return load;
    const StoreTextLoad text = LoadStoreText(*bytes, unpackDepth, accept);
    if (text.kept == 0) return load;
    // Only kept and fromBackup change: outcome and setAside go on describing the main file.
    load.kept = text.kept;
    load.fromBackup = true;
    LogWarning(
        FileNameOf(path) +
        (load.outcome == StoreLoadOutcome::Missing ? " is missing" : " holds nothing readable") +
        ": loaded its previous copy " + FileNameOf(backup) + " (" + std::to_string(text.kept) +
        " entries)");
    return load;
}

nlohmann::ordered_json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text of the float itself (not of a double widened from it), read
    // as a double; checked, since a double read of that text could in principle
    // round to a neighbouring float.
    char text[32];
    // to_chars writes no terminating zero, so the text is bounded by the returned end before
    // strtod sees it.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const double shortest = std::strtod(std::string(text, end).c_str(), nullptr);
    // For 0.1f the text is "0.1" and the double 0.1 is stored, where plain widening would give
    // 0.10000000149011612.
    if (static_cast<float>(shortest) == value) return shortest;
    return static_cast<double>(value);
}

bool FloatFromJson(const nlohmann::ordered_json& value, float& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Doubles from here on would round to infinity, and converting them is
    // undefined behaviour. (Not FLT_MAX itself: its shortest text reads back as a
    // double slightly above it.)
    constexpr double kRoundsToInfinity = 0x1p128 - 0x1p103;
    // The bound lies halfway between the largest float and 2^128, and that tie rounds up, hence
    // the strict comparison. Negating it also refuses a NaN.
    if (!(std::fabs(number) < kRoundsToInfinity)) return false;
    out = static_cast<float>(number);
    return true;
}

std::string DumpStoreJson(const nlohmann::ordered_json& document) {
    return document.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace engine::detail
