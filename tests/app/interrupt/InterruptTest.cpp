// The interrupt-anywhere check, one test per flow (each its own CTest, see CMakeLists.txt).
// A flow's file in flows/ holds its steps and says what it grants; the table here says
// what else the ledger must leave aside while it runs.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/app/interrupt/InterruptCheck.h"

namespace interrupt {
namespace {

struct FlowCase {
    std::string name;                  // flows/<name>.json
    std::vector<std::string> ignored;  // ledger paths the flow changes by itself
    std::vector<std::string> doubled;  // a grant the flow may double (see CheckPlan)
};

void PrintTo(const FlowCase& flowCase, std::ostream* out) {
    *out << flowCase.name;
}

double CpuSeconds() {
    double total = 0.0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        ::getrusage(who, &usage);
        total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

std::string Report(const std::string& flow, const Violation& violation) {
    std::string text = flow + ": " + violation.interrupt + " after frame " +
                       std::to_string(violation.frame) + " of the flow (" + violation.where + "):";
    for (const std::string& line : violation.problems) text += "\n  " + line;
    return text;
}

class InterruptAnywhere : public testing::TestWithParam<FlowCase> {
  protected:
    void SetUp() override {
        // Every start logs a line or two; a few hundred starts would bury the report.
        previousSink_ = engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    void TearDown() override { engine::SetLogSink(previousSink_); }

  private:
    engine::LogSink previousSink_;
};

TEST_P(InterruptAnywhere, KeepsEveryGrantAndPayment) {
    const FlowCase& flowCase = GetParam();
    CheckPlan plan;
    plan.flowPath = std::string(DEEPREEL_INTERRUPT_FLOWS) + "/" + flowCase.name + ".json";
    plan.ignored = flowCase.ignored;
    plan.doubled = flowCase.doubled;
    plan.scratchName = "deepreel_interrupt_" + flowCase.name;

    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = CpuSeconds();
    const CheckResult result = RunInterruptCheck(plan);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf(
        "%s: %lld frames, %zu closes and %zu kills tried, %zu violations; %.1f s wall, "
        "%.1f s CPU\n",
        flowCase.name.c_str(), result.flowFrames, result.closesTried, result.killsTried,
        result.violations.size(), wall, CpuSeconds() - cpuStart);

    for (const std::string& problem : result.setupProblems) {
        ADD_FAILURE() << flowCase.name << ": " << problem;
    }
    for (const Violation& violation : result.violations) {
        ADD_FAILURE() << Report(flowCase.name, violation);
    }
}

const std::vector<std::string> kFisherCatch = {"prefs.money", "prefs.numberOfFishing",
                                               "gameData.bookData"};

const FlowCase kFlows[] = {
    // A hired fisher catches fish at once: money, catches and the book move by themselves.
    {.name = "hire_offered", .ignored = kFisherCatch, .doubled = {}},
    {.name = "hire_random", .ignored = kFisherCatch, .doubled = {}},
    {.name = "signin", .ignored = {}, .doubled = {}},
    {.name = "signin_double", .ignored = {}, .doubled = {}},
    {.name = "box_open", .ignored = {}, .doubled = {}},
    {.name = "box_buy", .ignored = {}, .doubled = {}},
    // The first spin's hint flag is no good the player owns.
    {.name = "wheel", .ignored = {"prefs.isFirstRotateBool"}, .doubled = {}},
    {.name = "offline", .ignored = {}, .doubled = {}},
    {.name = "daily_task", .ignored = {}, .doubled = {}},
    {.name = "sea_return", .ignored = {}, .doubled = {}},
    {.name = "vip_after_ad", .ignored = {}, .doubled = {}},
    {.name = "challenge_receive", .ignored = {}, .doubled = {}},
    {.name = "challenge_blind_box", .ignored = {}, .doubled = {}},
    {.name = "treasure", .ignored = {}, .doubled = {}},
    {.name = "boost_start", .ignored = {}, .doubled = {}},
    {.name = "boost_end", .ignored = {}, .doubled = {}},
    {.name = "main_task", .ignored = {}, .doubled = {}},
    {.name = "money_box", .ignored = {}, .doubled = {}},
    {.name = "boat_upgrade", .ignored = {}, .doubled = {}},
};

INSTANTIATE_TEST_SUITE_P(Flows, InterruptAnywhere, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<FlowCase>& flow) {
                             return flow.param.name;
                         });

}  // namespace
}  // namespace interrupt
