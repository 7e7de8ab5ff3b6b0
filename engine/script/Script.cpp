/*
 * Turns the text of a scenario script into a Script, throwing ScriptError at the first problem
 * met. The text is parsed, the header is checked and copied out, and then the steps are checked in
 * order against the schemas the caller passes, so a Script that ParseScript returns has passed
 * every check here. ReadScriptHeader takes the same path but stops before the steps and turns a
 * ScriptError into nullopt.
 */
#include "engine/script/Script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/storage/BoundedJson.h"

namespace engine::script {

namespace {

// A new header key belongs here, in the error text of ReadHeader and in a block there that stores
// it; listed only here, it would be accepted and then ignored.
constexpr const char* kHeaderKeys[] = {"seed",  "wallClock",   "frameTime", "dev",          "ads",
                                       "steps", "description", "guides",    "adsGainOffers"};

std::string Fail(const std::string& path, const std::string& what) {
    return path + ": " + what;
}

std::string ReadFile(const std::string& path) {
    std::string why;
    // The size case below is told by the reason's opening words, so rewording that reason where it
    // is made would report a huge file as one that cannot be read.
    std::optional<std::string> text = ReadJsonFile(path, &why);
    if (!text) {
        // A missing file and an unreadable one read alike to the user; a huge one says so.
        throw ScriptError(
            Fail(path, why.starts_with("is larger") ? "the file " + why : "cannot read the file"));
    }
    return std::move(*text);
}

nlohmann::json ParseJson(std::string_view text, const std::string& path) {
    std::string why;
    std::optional<nlohmann::json> parsed = ParseBoundedJson(text, &why);
    if (!parsed) throw ScriptError(Fail(path, "not valid JSON: " + why));
    return std::move(*parsed);
}

// A key that is absent leaves its field empty, so the caller can tell "not given" from a value.
// Unknown keys are refused before any value is read. "steps" is only let through here; ParseScript
// checks it.
void ReadHeader(const nlohmann::json& root, const std::string& path, Script& script) {
    if (!root.is_object()) {
        throw ScriptError(Fail(path, "expected an object such as {\"steps\": [{\"advance\": 1}]}"));
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (std::find(std::begin(kHeaderKeys), std::end(kHeaderKeys), it.key()) ==
            std::end(kHeaderKeys)) {
            throw ScriptError(Fail(path, "unknown key " + Quoted(it.key()) +
                                             "; expected seed, wallClock, frameTime, dev, "
                                             "ads, guides, adsGainOffers, steps or description"));
        }
    }
    if (auto seed = root.find("seed"); seed != root.end()) {
        // The JSON library stores a parsed whole number without a minus sign as unsigned, so 5
        // passes while -1 and 5.0 are refused.
        if (!seed->is_number_unsigned()) {
            throw ScriptError(Fail(path, "\"seed\": expected a whole number >= 0"));
        }
        script.seed = seed->get<std::uint64_t>();
    }
    if (auto wall = root.find("wallClock"); wall != root.end()) {
        if (!wall->is_number() || wall->get<double>() < 0.0 ||
            wall->get<double>() > kMaxWallClockUnixSeconds) {
            throw ScriptError(Fail(
                path, "\"wallClock\": expected Unix seconds from 0 to 253402300799 (year 9999)"));
        }
        script.wallClockUnixSeconds = wall->get<double>();
    }
    if (auto frame = root.find("frameTime"); frame != root.end()) {
        // A value that is not a number becomes -1, which the range test below refuses with the
        // same message.
        const double seconds = frame->is_number() ? frame->get<double>() : -1.0;
        if (!(seconds > 0.0 && seconds <= 1.0)) {
            throw ScriptError(
                Fail(path, "\"frameTime\": expected seconds per frame, above 0 and at most 1"));
        }
        script.frameSeconds = static_cast<float>(seconds);
    }
    if (auto dev = root.find("dev"); dev != root.end()) {
        if (!dev->is_boolean()) throw ScriptError(Fail(path, "\"dev\": expected true or false"));
        script.dev = dev->get<bool>();
    }
    if (auto guides = root.find("guides"); guides != root.end()) {
        if (!guides->is_boolean()) {
            throw ScriptError(Fail(path, "\"guides\": expected true or false"));
        }
        script.guides = guides->get<bool>();
    }
    if (auto offers = root.find("adsGainOffers"); offers != root.end()) {
        if (!offers->is_boolean()) {
            throw ScriptError(Fail(path, "\"adsGainOffers\": expected true or false"));
        }
        script.adsGainOffers = offers->get<bool>();
    }
    if (auto ads = root.find("ads"); ads != root.end()) {
        static const std::string kModes[] = {"always", "never", "flaky", "slow"};
        // The type test must come first: asking a number for its text throws the library's own
        // exception, which a caller catching ScriptError would miss.
        if (!ads->is_string() || std::find(std::begin(kModes), std::end(kModes),
                                           ads->get<std::string>()) == std::end(kModes)) {
            throw ScriptError(Fail(path, "\"ads\": expected always, never, flaky or slow"));
        }
        script.adsMode = ads->get<std::string>();
    }
}

bool IsOptionOf(const StepSchemas& schemas, const std::string& step, const std::string& key) {
    auto it = schemas.find(step);
    if (it == schemas.end()) return false;
    const auto& options = it->second.options;
    return std::find(options.begin(), options.end(), key) != options.end();
}

std::string KnownSteps(const StepSchemas& schemas) {
    std::string names;
    for (const auto& entry : schemas) {
        if (!names.empty()) names += ", ";
        names += entry.first;
    }
    return names;
}

// Settles the step key first, then the extra keys, then the value, since each check relies on the
// one before: the options depend on the key, and validate sees a body with only allowed keys.
ScriptStep ReadStep(const nlohmann::json& body, std::size_t number, const std::string& path,
                    const StepSchemas& schemas) {
    ScriptStep step;
    step.number = number;
    // A copy, because the parsed document is gone once ParseScript returns.
    step.body = body;
    const std::string where = path + ": step " + std::to_string(number);
    if (!body.is_object() || body.empty()) {
        throw ScriptError(where +
                          ": expected an object with one step key, such as {\"advance\": 1}");
    }
    // The step key is the one known step name that is not an extra key of
    // another present step: {"call": ..., "expect": 3} is a call.
    std::vector<std::string> candidates;
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (schemas.count(it.key()) != 0) candidates.push_back(it.key());
    }
    std::vector<std::string> steps;
    for (const auto& candidate : candidates) {
        // The comparison with itself is left out so that a step listing its own name stays. Two
        // steps must not list each other: both would drop out here and the step would be reported
        // as unknown.
        const bool isOption =
            std::any_of(candidates.begin(), candidates.end(), [&](const auto& other) {
                return other != candidate && IsOptionOf(schemas, other, candidate);
            });
        if (!isOption) steps.push_back(candidate);
    }
    if (steps.empty()) {
        std::string shown;
        // Keys come in sorted order, not file order: with neither key known, {"wait": 1, "advnce":
        // 2} is reported as "advnce".
        for (auto it = body.begin(); it != body.end(); ++it) {
            if (it.key() != "comment") {
                shown = it.key();
                break;
            }
        }
        if (shown.empty()) throw ScriptError(where + ": expected a step key beside \"comment\"");
        throw ScriptError(where + " (" + Quoted(shown) + "): unknown step; expected one of " +
                          KnownSteps(schemas));
    }
    if (steps.size() > 1) {
        throw ScriptError(where + ": expected one step key, found " + Quoted(steps[0]) + " and " +
                          Quoted(steps[1]));
    }
    // Set before StepPrefix, which puts the key into the line.
    step.key = steps.front();
    const std::string prefix = StepPrefix(path, step);
    const StepSchema& schema = schemas.find(step.key)->second;
    // Only the chosen step's own options count. With a schema for "drag" that lists just
    // "duration", {"drag": [...], "duraton": 0.4} stops here instead of running with the time left
    // out.
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() == step.key || it.key() == "comment") continue;
        if (!IsOptionOf(schemas, step.key, it.key())) {
            std::string allowed;
            for (const auto& option : schema.options)
                allowed += (allowed.empty() ? "" : ", ") + option;
            throw ScriptError(
                prefix + "unknown key " + Quoted(it.key()) + "; " +
                (allowed.empty() ? "this step takes no other key" : "expected " + allowed));
        }
    }
    if (schema.validate) {
        if (auto why = schema.validate(body)) throw ScriptError(prefix + *why);
    }
    return step;
}

}  // namespace

std::string Quoted(std::string_view text) {
    // The replace handler swaps invalid UTF-8 for a substitute character; the default one would
    // throw while an error line is being built. The -1 keeps the output on one line.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StepPrefix(const std::string& path, const ScriptStep& step) {
    return path + ": step " + std::to_string(step.number) + " (" + Quoted(step.key) + "): ";
}

Script ParseScript(std::string_view text, const std::string& displayPath,
                   const StepSchemas& schemas) {
    const nlohmann::json root = ParseJson(text, displayPath);
    Script script;
    script.path = displayPath;
    ReadHeader(root, displayPath, script);
    auto steps = root.find("steps");
    if (steps == root.end() || !steps->is_array()) {
        throw ScriptError(Fail(displayPath, "expected \"steps\" to be an array of steps"));
    }
    script.steps.reserve(steps->size());
    for (std::size_t i = 0; i < steps->size(); ++i) {
        script.steps.push_back(ReadStep((*steps)[i], i + 1, displayPath, schemas));
    }
    return script;
}

Script LoadScript(const std::string& path, const StepSchemas& schemas) {
    return ParseScript(ReadFile(path), path, schemas);
}

std::optional<Script> ReadScriptHeader(const std::string& path) {
    try {
        // The whole text is parsed, so broken JSON among the steps still gives nullopt, while a
        // missing or wrong "steps" value does not.
        const nlohmann::json root = ParseJson(ReadFile(path), path);
        Script script;
        script.path = path;
        ReadHeader(root, path, script);
        return script;
    } catch (const ScriptError&) {
        return std::nullopt;
    }
}

}  // namespace engine::script
