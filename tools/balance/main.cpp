// balance: plays Deep Reel headless as a simulated player and records how it goes.
//
//   balance --strategy active --days 30 --out content/balance
//   balance --strategy active --minutes 60 --check     the early targets, for ./test
//
// Writes <strategy>.csv, <strategy>-events.csv and <strategy>-milestones.json in --out;
// tools/balance/plot.py draws the plots and the summary from them.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Checks.h"
#include "GameDriver.h"
#include "Player.h"
#include "Recorder.h"
#include "Strategy.h"

namespace {

// Each field's default holds when its option is left off the command line; Parse overwrites a
// field only when the option appears.
struct Arguments {
    std::string strategy = "active";
    double days = 30;
    double minutes = 0;  // above 0: stop after this much play
    // Goes both to the game driver's options and to the simulated player.
    std::uint64_t seed = 1;
    float frameSeconds = 1.0f / 30.0f;
    std::string out = ".";
    std::string content;  // empty: the shipped content folder
    bool check = false;
    bool progress = true;
    bool window = false;
    std::vector<double> shots;  // minutes of play
};

const char* kUsage =
    "usage: balance [--strategy active|idle|ads] [--days N] [--minutes N] [--seed N]\n"
    "               [--frame-time S] [--content DIR] [--out DIR] [--check] [--quiet]\n"
    "               [--window] [--screenshots MIN,MIN,...]\n";

// Returns false on the first thing it cannot use: an unknown option, a word without leading
// dashes, a value option with nothing after it, or a number followed by other characters. main
// then prints the usage and exits with 2.
bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        // Steps i onto the value as well, so the loop does not take it for an option next time
        // round. At the end of the line it gives null, which sends the caller to the final
        // refusal.
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (key == "--check") {
            args.check = true;
        } else if (key == "--window") {
            args.window = true;
        } else if (key == "--quiet") {
            args.progress = false;
        } else if (const char* v = (key.rfind("--", 0) == 0) ? value() : nullptr) {
            // Stays null for the text options, so the shared test after the chain applies to
            // numbers only. The strto functions leave it at the first character they did not use:
            // "30x" stops at the x and is refused.
            char* end = nullptr;
            if (key == "--strategy") {
                args.strategy = v;
            } else if (key == "--screenshots") {
                // "5,20,60": minutes of play
                for (const char* at = v; *at != '\0';) {
                    args.shots.push_back(std::strtod(at, &end));
                    // Nothing was read here, as at the second comma of "5,,20". Without this
                    // return the loop would never move on.
                    if (end == at) return false;
                    at = *end == ',' ? end + 1 : end;
                }
                // After a list ending in a comma, end still points at that comma and the shared
                // test below would refuse it.
                end = nullptr;
            } else if (key == "--content") {
                args.content = v;
            } else if (key == "--out") {
                args.out = v;
            } else if (key == "--days") {
                args.days = std::strtod(v, &end);
            } else if (key == "--minutes") {
                args.minutes = std::strtod(v, &end);
            } else if (key == "--seed") {
                args.seed = std::strtoull(v, &end, 10);
            } else if (key == "--frame-time") {
                args.frameSeconds = std::strtof(v, &end);
            } else {
                return false;
            }
            if (end != nullptr && *end != '\0') return false;
        } else {
            return false;
        }
    }
    // Zero minutes passes because it means no limit on play. NaN fails these comparisons, so it is
    // refused too. An unknown strategy shows by its empty name.
    return args.days > 0 && args.minutes >= 0 && args.frameSeconds > 0.001f &&
           args.frameSeconds <= 0.1f && !balance::StrategyNamed(args.strategy).name.empty();
}

void DrawProgress(const std::string& strategy, double fraction, double wallSeconds) {
    constexpr int kWidth = 40;
    // The cap keeps a fraction above 1 from making the count of dots negative, which would turn
    // into a huge string size. A fraction of 0.5 gives 20 marks and 20 dots.
    const int filled = static_cast<int>(std::min(1.0, fraction) * kWidth);
    std::fprintf(stderr, "\r%-7s [%s%s] %3d%%  %5.0f s", strategy.c_str(),
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(),
                 static_cast<int>(fraction * 100.0), wallSeconds);
    std::fflush(stderr);
}

}  // namespace

// Exits with 0 after a finished run, 1 when the game did not start or --check found a target
// missed, and 2 for arguments Parse refused.
int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(args.out, error);
    const std::string dataDir =
        // Memory-backed where there is one: the game syncs its saves to disk at every purchase.
        (std::filesystem::path(std::filesystem::exists("/dev/shm")
                                   ? "/dev/shm"
                                   : std::filesystem::temp_directory_path()) /
         ("deepreel-balance-" + args.strategy + "-" + std::to_string(::getpid())))
            .string();
    // Process ids are used again, so a folder left by an earlier run could otherwise hand its save
    // to this one.
    std::filesystem::remove_all(dataDir, error);

    balance::DriverOptions options;
    options.seed = args.seed;
    options.frameSeconds = args.frameSeconds;
    options.dataDir = dataDir;
    options.contentDir = args.content;
    options.window = args.window;
    // Parse has refused unknown names, so there is a first session for front() below.
    const balance::Strategy strategy = balance::StrategyNamed(args.strategy);
    // The first opening comes at the strategy's first sitting on the first day.
    options.wallClockUnixSeconds = 1767225600.0 + strategy.sessions.front().startHour * 3600.0;
    balance::Recorder recorder(strategy.name);
    const auto started = std::chrono::steady_clock::now();
    int code = 0;
    {
        // The inner block destroys the player and then the game before their data folder is
        // removed below.
        balance::GameDriver game(options);
        if (!game.Start()) {
            std::cerr << "balance: the game did not start\n";
            return 1;
        }
        balance::Player player(game, strategy, recorder, args.seed);
        if (!args.shots.empty()) player.TakeScreenshots(args.shots, args.out);
        player.Play(args.days, args.minutes * 60.0, [&](double fraction) {
            if (!args.progress) return;
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            DrawProgress(strategy.name, fraction, wall);
        });
        if (args.progress) std::fputc('\n', stderr);
    }
    std::filesystem::remove_all(dataDir, error);
    // Written before the check, so the files are there to look at even when a target is missed.
    recorder.Write(args.out);
    if (args.check) code = balance::CheckEarlyTargets(recorder, std::cout) ? 0 : 1;
    return code;
}
