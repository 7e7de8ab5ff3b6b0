/*
 * Turns the program's arguments into an options record or a single error line. ParseCommandLine
 * walks the list once, splits each flag from its value, checks numbers through ParseNumber or
 * ParseWhole, and stores what passes. The first problem ends the walk; a repeated flag keeps its
 * last value. Rules that join two flags wait until the walk is over, since flags may come in any
 * order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/script/Script.h"

namespace app {
namespace {

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

// Takes the whole text or nothing: "1.5" and "1e3" pass, while "5s" stops before its end and gives
// nullopt. from_chars also reads "inf" and "nan", so isfinite keeps them out of the callers' range
// checks.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return {};
    return value;
}

template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
    Int value = 0;
    // The empty test comes first because front() needs a character. from_chars would read "-5"
    // into a signed Int, hence the refusal here; a number too large for Int fails below.
    if (text.empty() || text.front() == '+' || text.front() == '-') return {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// Names, limits and defaults are typed out by hand. A new flag that takes a value needs a line
// here, a place in the known list and a branch in ParseCommandLine.
std::string UsageText() {
    return "usage: deepreel [options]\n"
           "  --headless            run without a window (needs --script or --quit-after)\n"
           "  --data-dir DIR        the player's data folder (default: the per-user folder)\n"
           "  --content-dir DIR     the shipped content folder (default: the built-in one)\n"
           "  --script FILE         run a scenario script and exit with its result\n"
           "  --dev                 development keys and tools\n"
           "  --ads MODE            advertisements: always, never, flaky or slow\n"
           "  --seed N              random seed (a whole number)\n"
           "  --wall-clock UNIX     start the calendar at this Unix time (seconds)\n"
           "  --frame-time SECONDS  fixed frame time, above 0 and at most 1\n"
           "  --quit-after SECONDS  close by itself after this much running time\n"
           "  --tour DIR            render every screen in every language into DIR and exit\n"
           "  --window WxH          window size in pixels (default 540x960)\n"
           "  --help                this text\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    AppOptions& options = result.options;
    const auto fail = [&result](std::string line) {
        result.action = CommandLine::Action::Error;
        result.error = "deepreel: " + std::move(line);
        return result;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view flag = arguments[i];
        std::optional<std::string> inlineValue;
        // The first "=" splits, so "--data-dir=a=b" gives the value "a=b". The value is copied
        // before flag is shortened: afterwards equals + 1 would lie past its end and substr would
        // throw.
        if (const auto equals = flag.find('=');
            flag.starts_with("--") && equals != std::string_view::npos) {
            inlineValue = std::string(flag.substr(equals + 1));
            flag = flag.substr(0, equals);
        }
        // Flags without a value.
        if (flag == "--help" || flag == "-h" || flag == "--headless" || flag == "--dev") {
            if (inlineValue) return fail(std::string(flag) + " takes no value");
            if (flag == "--headless") {
                options.headless = true;
            } else if (flag == "--dev") {
                options.dev = true;
            } else {
                // Whatever follows the help flag is not looked at, but a mistake before it has
                // already returned its error.
                result.action = CommandLine::Action::Help;
                return result;
            }
            continue;
        }
        // Keep this list in step with the chain below: a flag listed here without a branch there
        // would have its value consumed and ignored. The check precedes the value lookup, so a
        // misspelt last flag is reported as unknown and not as lacking a value.
        const bool known = flag == "--data-dir" || flag == "--content-dir" || flag == "--script" ||
                           flag == "--ads" || flag == "--seed" || flag == "--wall-clock" ||
                           flag == "--frame-time" || flag == "--quit-after" || flag == "--window" ||
                           flag == "--tour";
        if (!known) {
            if (!flag.starts_with("-"))
                return fail("unexpected argument " + Quoted(flag) + " (see --help)");
            return fail("unknown option " + std::string(flag) + " (see --help)");
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // Moving i past the value keeps the loop from reading it as a flag. flag still views
            // the earlier argument.
            value = arguments[++i];
        } else {
            return fail(std::string(flag) + " needs a value (see --help)");
        }
        // Catches "--script=" as well as an empty next argument. The checks after the loop rely on
        // it, because they read an empty scriptPath or tourDir as "not given".
        if (value.empty()) return fail(std::string(flag) + " needs a value, got an empty one");

        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--content-dir") {
            options.contentDir = value;
        } else if (flag == "--script") {
            options.scriptPath = value;
        } else if (flag == "--tour") {
            result.tourDir = value;
        } else if (flag == "--ads") {
            if (value != "always" && value != "never" && value != "flaky" && value != "slow") {
                return fail("--ads expects always, never, flaky or slow, got " + Quoted(value));
            }
            options.adsMode = value;
        } else if (flag == "--seed") {
            const auto seed = ParseWhole<std::uint64_t>(value);
            if (!seed)
                return fail("--seed expects a whole number of at least 0, got " + Quoted(value));
            options.seed = *seed;
        } else if (flag == "--wall-clock") {
            const auto seconds = ParseNumber(value);
            // The message spells out the limit that the constant holds, so the two must change
            // together.
            if (!seconds || *seconds < 0.0 || *seconds > engine::script::kMaxWallClockUnixSeconds) {
                return fail(
                    "--wall-clock expects Unix seconds from 0 to 253402300799 (year 9999), got " +
                    Quoted(value));
            }
            options.wallClock = *seconds;
        } else if (flag == "--frame-time") {
            const auto seconds = ParseNumber(value);
            // Zero is refused because the frame count after the loop divides by this value.
            if (!seconds || *seconds <= 0.0 || *seconds > 1.0) {
                return fail("--frame-time expects seconds above 0 and at most 1, got " +
                            Quoted(value));
            }
            options.frameSeconds = static_cast<float>(*seconds);
        } else if (flag == "--quit-after") {
            const auto seconds = ParseNumber(value);
            if (!seconds || *seconds < 0.0 || *seconds > engine::script::kMaxRunSeconds) {
                return fail("--quit-after expects seconds from 0 to 1000000, got " + Quoted(value));
            }
            options.quitAfterSeconds = *seconds;
        } else if (flag == "--window") {
            // "540x960" splits at index 3 into 540 and 960. Without an "x" both sides become
            // nullopt, since npos + 1 wraps to 0 and would read the whole text as the height.
            // "540x960x2" fails too, as "960x2" is not a whole number.
            const auto x = value.find_first_of("xX");
            const auto width = x == std::string::npos
                                   ? std::nullopt
                                   : ParseWhole<int>(std::string_view(value).substr(0, x));
            const auto height = x == std::string::npos
                                    ? std::nullopt
                                    : ParseWhole<int>(std::string_view(value).substr(x + 1));
            if (!width || !height || *width < kMinWindowSide || *height < kMinWindowSide ||
                *width > kMaxWindowSide || *height > kMaxWindowSide) {
                return fail("--window expects WIDTHxHEIGHT in pixels, each from 64 to 16384, got " +
                            Quoted(value));
            }
            options.windowWidth = *width;
            options.windowHeight = *height;
        }
    }
    // Ten seconds at 0.01 per frame make about 1000 frames. The product of two values that each
    // pass their own range can still be too long a run, so the ratio is checked here.
    if (options.quitAfterSeconds && options.frameSeconds) {
        const double frames =
            *options.quitAfterSeconds / static_cast<double>(*options.frameSeconds);
        if (frames > engine::script::kMaxFramesAtOnce) {
            char line[160];
            std::snprintf(line, sizeof line,
                          "--quit-after %g at --frame-time %g would run %g frames; at most %g",
                          *options.quitAfterSeconds, static_cast<double>(*options.frameSeconds),
                          frames, engine::script::kMaxFramesAtOnce);
            return fail(line);
        }
    }
    if (!result.tourDir.empty() && !options.scriptPath.empty())
        return fail("--tour and --script cannot run together");
    // A headless run has no window to close, so a script, a tour or a time limit has to end it.
    // The optional itself is tested, so "--quit-after 0" counts as a limit.
    if (options.headless && options.scriptPath.empty() && result.tourDir.empty() &&
        !options.quitAfterSeconds) {
        return fail(
            "--headless without --script needs --quit-after SECONDS, or it would never end");
    }
    return result;
}

}  // namespace app
