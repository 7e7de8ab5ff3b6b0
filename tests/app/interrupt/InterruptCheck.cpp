#include "tests/app/interrupt/InterruptCheck.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

#include "app/scenario/MonkeyWatch.h"
#include "tests/app/interrupt/FlowPlayer.h"

namespace interrupt {

namespace {

namespace fs = std::filesystem;

// A kill may lose the write-behind of the last second, and a frame or two beside it.
constexpr double kWriteBehindSeconds = 1.1;
// Real seconds the bag column and the panels get to settle after a start.
constexpr double kWatchSeconds = 3.5;
// The panel and bag rules are looked at every few frames: they allow seconds to settle.
constexpr int kWatchEveryFrames = 6;
constexpr std::size_t kShownDifferences = 8;

void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs `work` in a forked copy of this process and returns what it wrote, or nothing
// when the copy died before it finished. The copy ends with _exit: no flush, no
// destructor, no test framework output of its own.
std::optional<nlohmann::json> InChild(const std::function<nlohmann::json()>& work) {
    std::fflush(stdout);
    std::fflush(stderr);
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        nlohmann::json result;
        try {
            result = work();
        } catch (const std::exception& error) {
            result = {{"problems", {std::string("the run threw: ") + error.what()}}};
        }
        WriteAll(fds[1], result.dump());
        ::close(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    const std::string text = ReadAll(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return nlohmann::json::parse(text, nullptr, false);
}

std::string Hash(const Ledger& ledger) {
    return std::to_string(std::hash<std::string>{}(ToJson(ledger).dump()));
}

// What a start after an interrupt shows: the ledger once the game is up, then the
// monkey's rules over a few seconds and the flow's closing steps.
nlohmann::json Settle(app::GameApp& game, const Flow& flow, const CheckPlan& plan) {
    FlowPlayer player(game, flow);
    const float frame = game.GetClock().FixedFrameSeconds();
    for (double t = 0.0; t < kLoadSeconds; t += static_cast<double>(frame)) game.Frame(frame);
    nlohmann::json result;
    result["ledger"] = ToJson(ReadLedger(game.Dump(), plan.ignored));
    std::vector<std::string> problems;
    app::MonkeyWatch watch(app::MonkeyLimits{});
    int frames = 0;
    for (double t = 0.0; t < kWatchSeconds && problems.empty(); t += static_cast<double>(frame)) {
        game.Frame(frame);
        std::optional<std::string> broken = watch.AfterFrame(game, static_cast<double>(frame));
        if (!broken && ++frames % kWatchEveryFrames == 0) broken = watch.AfterAction(game);
        if (broken) problems.push_back("after the restart, " + *broken);
    }
    for (std::string& problem : player.RunAfter()) problems.push_back(std::move(problem));
    result["problems"] = problems;
    return result;
}

// A whole number, or one the preferences keep as text.
std::optional<long long> AsWhole(const nlohmann::json& value) {
    if (value.is_null()) return 0;  // a preference not written yet
    if (value.is_number_integer()) return value.get<long long>();
    if (!value.is_string()) return std::nullopt;
    try {
        std::size_t used = 0;
        const long long number = std::stoll(value.get<std::string>(), &used);
        if (used == value.get<std::string>().size()) return number;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

struct State {
    std::string name;
    Ledger ledger;
    std::string hash;
};

// What the whole run taught: every point the flow can stop at and, for each, the last
// state the player may keep that the flow had reached by then.
struct Reference {
    std::vector<long long> boundaries;
    std::vector<std::string> where;
    std::vector<std::size_t> reached;  // index into states, per boundary
    std::vector<State> states;
};

// `count` indexes spread evenly over [0, size), `offset` (0..1) into each stretch.
std::vector<std::size_t> Spread(std::size_t size, std::size_t count, double offset) {
    std::vector<std::size_t> picked;
    if (size <= count) {
        for (std::size_t i = 0; i < size; ++i) picked.push_back(i);
        return picked;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const double at = (static_cast<double>(i) + offset) * static_cast<double>(size) /
                          static_cast<double>(count);
        picked.push_back(std::min(size - 1, static_cast<std::size_t>(at)));
    }
    if (offset == 0.0) picked.back() = size - 1;  // the flow's very end is always tried
    return picked;
}

// Frames of write-behind a kill may lose.
long long GraceFrames(float frameSeconds) {
    return static_cast<long long>(
        std::ceil(kWriteBehindSeconds / static_cast<double>(frameSeconds)));
}

// Every stop point's frames, in order; the last state reached at each.
std::optional<Reference> LearnFlow(const CheckPlan& plan, FlowPlayer& player, app::GameApp& game,
                                   std::vector<std::string>& problems) {
    // A ledger costs a dump: the first run only counts the stop points, the second reads
    // the ledger where a close or a kill will be judged.
    auto counted = InChild([&]() -> nlohmann::json {
        nlohmann::json out = nlohmann::json::array();
        player.RunFlow(std::numeric_limits<long long>::max(),
                       [&](long long frames) { out.push_back(frames); });
        return out;
    });
    if (!counted || !counted->is_array() || counted->empty()) {
        problems.push_back(counted && counted->contains("problems")
                               ? (*counted)["problems"].dump()
                               : "the whole flow did not run to its end");
        return std::nullopt;
    }
    const std::vector<long long> all = counted->get<std::vector<long long>>();
    std::set<long long> judged;
    const long long graceFrames = GraceFrames(game.GetClock().FixedFrameSeconds());
    for (std::size_t i : Spread(all.size(), plan.closePoints, 0.0)) judged.insert(all[i]);
    for (std::size_t i : Spread(all.size(), plan.killPoints, 0.5)) {
        const auto last = std::upper_bound(all.begin(), all.end(), all[i] - graceFrames);
        if (last != all.begin()) judged.insert(*std::prev(last));
    }
    auto learned = InChild([&]() -> nlohmann::json {
        nlohmann::json out;
        out["states"].push_back({{"name", "before the flow"},
                                 {"ledger", ToJson(ReadLedger(game.Dump(), plan.ignored))}});
        int milestone = 0;
        player.RunFlow(
            std::numeric_limits<long long>::max(),
            [&](long long frames) {
                out["boundaries"].push_back(frames);
                out["where"].push_back(player.LastStep());
                out["hashes"].push_back(judged.contains(frames)
                                            ? Hash(ReadLedger(game.Dump(), plan.ignored))
                                            : std::string());
            },
            [&] {
                const std::string name = player.FlowDone()
                                             ? std::string("the end of the flow")
                                             : "milestone " + std::to_string(++milestone);
                const Ledger ledger = ReadLedger(game.Dump(), plan.ignored);
                out["states"].push_back({{"name", name}, {"ledger", ToJson(ledger)}});
                // Reached where the flow stands, whether or not that frame is judged.
                if (out.contains("hashes")) out["hashes"].back() = Hash(ledger);
            });
        out["after"] = player.RunAfter();
        return out;
    });
    if (!learned || !learned->is_object()) {
        problems.push_back("the whole flow did not run to its end");
        return std::nullopt;
    }
    if (learned->contains("problems")) {
        for (const auto& line : (*learned)["problems"]) problems.push_back(line);
        return std::nullopt;
    }
    for (const auto& line : (*learned)["after"]) {
        problems.push_back("uninterrupted: " + line.get<std::string>());
    }

    Reference reference;
    for (const auto& state : (*learned)["states"]) {
        reference.states.push_back(
            {state["name"], FromJson(state["ledger"]), Hash(FromJson(state["ledger"]))});
    }
    // A grant the flow doubles may also be kept single: the end with the single grant.
    if (!plan.doubled.empty()) {
        State single = reference.states.back();
        single.name = "the single grant, not doubled";
        for (const std::string& path : plan.doubled) {
            const std::optional<long long> before = AsWhole(reference.states.front().ledger[path]);
            const std::optional<long long> after = AsWhole(reference.states.back().ledger[path]);
            if (!before || !after) {
                problems.push_back("the doubled path " + path + " is not a whole number");
                continue;
            }
            const long long half = (*before + *after) / 2;
            single.ledger[path] = reference.states.back().ledger[path].is_string()
                                      ? nlohmann::json(std::to_string(half))
                                      : nlohmann::json(half);
        }
        // The ad's VIP experience comes only with the double.
        for (auto& [path, value] : single.ledger) {
            if (path.rfind("gameData.vipData", 0) == 0) {
                value = reference.states.front().ledger[path];
            }
        }
        single.hash = Hash(single.ledger);
        reference.states.insert(reference.states.end() - 1, single);
    }
    std::size_t reached = 0;
    const auto& hashes = (*learned)["hashes"];
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        for (std::size_t s = reached + 1; s < reference.states.size(); ++s) {
            if (reference.states[s].hash == hashes[i]) reached = s;
        }
        reference.boundaries.push_back((*learned)["boundaries"][i]);
        reference.where.push_back((*learned)["where"][i]);
        reference.reached.push_back(reached);
    }
    if (reference.boundaries.empty()) problems.push_back("the flow runs no frame");
    return reference;
}

// The problems with a start's outcome, given the first state it may keep.
std::vector<std::string> Judge(const Reference& reference, std::size_t firstAllowed,
                               const std::optional<nlohmann::json>& outcome) {
    if (!outcome || !outcome->is_object() || !outcome->contains("ledger")) {
        std::vector<std::string> problems{"the start after it did not finish"};
        if (outcome && outcome->contains("problems")) {
            for (const auto& line : (*outcome)["problems"]) problems.push_back(line);
        }
        return problems;
    }
    std::vector<std::string> problems;
    const Ledger found = FromJson((*outcome)["ledger"]);
    const std::string hash = Hash(found);
    std::optional<std::size_t> match;
    for (std::size_t s = 0; s < reference.states.size(); ++s) {
        if (reference.states[s].hash == hash) match = s;
    }
    if (match && *match < firstAllowed) {
        problems.push_back("the game came back as it was " + reference.states[*match].name +
                           ", losing " + reference.states[firstAllowed].name);
        for (auto& line :
             Differences(reference.states[firstAllowed].ledger, found, kShownDifferences)) {
            problems.push_back("  " + line);
        }
    } else if (!match) {
        std::size_t closest = firstAllowed;
        std::size_t fewest = CountDifferences(reference.states[closest].ledger, found);
        for (std::size_t s = firstAllowed + 1; s < reference.states.size(); ++s) {
            const std::size_t count = CountDifferences(reference.states[s].ledger, found);
            if (count < fewest) {
                fewest = count;
                closest = s;
            }
        }
        problems.push_back("the ledger is none of the states the player may keep; against " +
                           reference.states[closest].name + ":");
        for (auto& line : Differences(reference.states[closest].ledger, found, kShownDifferences)) {
            problems.push_back("  " + line);
        }
        if (closest != 0 && firstAllowed == 0) {
            problems.push_back("  and against " + reference.states[0].name + ":");
            for (auto& line : Differences(reference.states[0].ledger, found, kShownDifferences)) {
                problems.push_back("    " + line);
            }
        }
    }
    for (const auto& line : (*outcome)["problems"]) problems.push_back(line);
    return problems;
}

// A flow killed after the frame of stop point `point`, and the files it left.
struct Killed {
    std::size_t point = 0;
    fs::path folder;
    std::optional<double> wallClock;  // Unix seconds at death; none when the run failed
};

void CopyFolder(const fs::path& from, const fs::path& to) {
    std::error_code ignored;
    fs::remove_all(to, ignored);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

CheckResult RunInterruptCheck(const CheckPlan& plan) {
    CheckResult result;
    Flow flow;
    try {
        flow = LoadFlow(plan.flowPath);
    } catch (const std::exception& error) {
        result.setupProblems.push_back(error.what());
        return result;
    }
    const fs::path scratch =
        fs::temp_directory_path() / (plan.scratchName + "_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    const fs::path data = scratch / "data";
    const fs::path atBegin = scratch / "atBegin";

    // Set up once; the whole run and every close start from this state in a copy of the
    // process, on the files as they were here.
    std::optional<Reference> reference;
    std::vector<Killed> kills;
    {
        std::unique_ptr<app::GameApp> game = StartGame(FlowOptions(flow, data.string()));
        if (!game) {
            result.setupProblems.push_back("the game did not start");
            return result;
        }
        FlowPlayer player(*game, flow);
        try {
            player.RunSetup();
        } catch (const std::exception& error) {
            result.setupProblems.push_back(std::string("the setup failed: ") + error.what());
            return result;
        }
        game->FlushStores();
        CopyFolder(data, atBegin);
        reference = LearnFlow(plan, player, *game, result.setupProblems);
        if (!reference || !result.setupProblems.empty()) return result;
        result.flowFrames = reference->boundaries.back();

        for (const std::size_t point :
             Spread(reference->boundaries.size(), plan.closePoints, 0.0)) {
            const long long frame = reference->boundaries[point];
            CopyFolder(atBegin, data);
            auto outcome = InChild([&]() -> nlohmann::json {
                player.RunFlow(frame);
                game->Restart();
                return Settle(*game, flow, plan);
            });
            ++result.closesTried;
            auto problems = Judge(*reference, reference->reached[point], outcome);
            if (!problems.empty()) {
                result.violations.push_back(
                    {"close", frame, reference->where[point], std::move(problems)});
            }
        }

        // A kill runs the flow in a copy of this process too, with nothing flushed: the
        // files it leaves are moved aside for a start of their own below. Setting the game
        // up again for every kill would double the cost of each.
        for (const std::size_t point : Spread(reference->boundaries.size(), plan.killPoints, 0.5)) {
            const long long frame = reference->boundaries[point];
            CopyFolder(atBegin, data);
            std::fflush(stdout);
            std::fflush(stderr);
            int fds[2];
            if (::pipe(fds) != 0) break;
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(fds[0]);
                try {
                    player.RunFlow(frame);
                } catch (const std::exception&) {
                    ::_exit(1);  // judged as a start that did not finish
                }
                WriteAll(fds[1], std::to_string(game->GetWallClock().NowUnixSeconds()));
                ::close(fds[1]);
                ::raise(SIGKILL);
                ::_exit(1);
            }
            ::close(fds[1]);
            const std::string wall = ReadAll(fds[0]);
            ::close(fds[0]);
            int status = 0;
            ::waitpid(child, &status, 0);
            Killed& kill =
                kills.emplace_back(Killed{point, scratch / ("kill" + std::to_string(point)), {}});
            std::error_code moved;
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && !wall.empty()) {
                fs::rename(data, kill.folder, moved);
                if (!moved) kill.wallClock = std::stod(wall);
            }
        }
        // The last flush finds the files it was set up on.
        CopyFolder(atBegin, data);
        game->Shutdown();
    }

    // The next start after a kill is a new process in real life, and here a new app in
    // this one, with nothing of the old in memory.
    const long long graceFrames = GraceFrames(flow.script.frameSeconds.value_or(1.0f / 60.0f));
    for (const Killed& kill : kills) {
        const std::size_t point = kill.point;
        const long long frame = reference->boundaries[point];
        ++result.killsTried;
        std::optional<nlohmann::json> outcome;
        if (kill.wallClock) {
            std::unique_ptr<app::GameApp> game =
                StartGame(FlowOptions(flow, kill.folder.string(), *kill.wallClock));
            if (game) {
                outcome = Settle(*game, flow, plan);
                game->Shutdown();
            }
        }
        // The state reached a second before the kill may be all the files hold.
        std::size_t firstAllowed = 0;
        for (std::size_t i = 0; i <= point; ++i) {
            if (reference->boundaries[i] <= frame - graceFrames)
                firstAllowed = reference->reached[i];
        }
        auto problems = Judge(*reference, firstAllowed, outcome);
        if (!problems.empty()) {
            result.violations.push_back(
                {"kill", frame, reference->where[point], std::move(problems)});
        }
    }
    fs::remove_all(scratch, ignored);
    return result;
}

}  // namespace interrupt
