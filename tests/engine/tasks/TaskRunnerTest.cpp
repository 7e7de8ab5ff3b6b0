// Delayed calls and frame routines on both clocks, and their owners.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"

namespace engine {
namespace {

// A power of two is exact in binary, so 32 frames add up to exactly 0.5 and tests can expect a
// delay to end on a given frame.
constexpr float kFrame = 1.0f / 64.0f;

class Tasks : public ::testing::Test {
  protected:
    void Run(float seconds) {
        // Rounds to the nearest whole frame: 0.1 seconds is 6.4 frames, so 6 are run, or 0.09375
        // seconds.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        // The clock moves first, so tasks see the time of the frame they run in. If a task throws
        // out of Step, EndFrame is skipped for that frame.
        runner.Step(clock.Advance(kFrame));
        scene.EndFrame();
    }

    Scene scene;
    TaskRunner runner;
    Clock clock;
};

TEST_F(Tasks, DelayedCallsRunOnceWhenTheirClockReachesTheDelay) {
    std::vector<std::string> calls;
    runner.After(0.5f, [&] { calls.push_back("game"); });
    runner.After(
        0.5f, [&] { calls.push_back("real"); }, {}, ClockKind::Real);
    // A zero delay does not run inside After; it waits for the next step, as the empty list below
    // confirms.
    runner.After(0.0f, [&] { calls.push_back("next step"); });
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"next step"});

    // With the scale at zero only the real clock moves, so the second that follows releases the
    // real-time call and leaves the game one waiting.
    clock.SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"next step", "real"}));
    clock.SetTimeScale(1.0f);
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"next step", "real", "game"}));
    EXPECT_EQ(runner.PendingCount(), 0u);
}

TEST_F(Tasks, ALongFrameRunsADelayedCallOnceWithoutCatchingUp) {
    int calls = 0;
    runner.After(0.25f, [&] { ++calls; });
    // Each advance is six times the delay, yet the call runs once in total.
    runner.Step(clock.Advance(1.5f));
    runner.Step(clock.Advance(1.5f));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tasks, CancelledOrOrphanedCallsNeverRun) {
    int calls = 0;
    Node& splash = scene.Root().CreateChild("splash");
    Node& parent = scene.Root().CreateChild("parent");
    Node& child = parent.CreateChild("child");
    auto token = std::make_unique<LifeToken>();

    TaskHandle cancelled = runner.After(0.1f, [&] { ++calls; });
    runner.After(
        0.1f, [&] { ++calls; }, splash);
    // Owned by the child, but it is the parent that gets destroyed below, so the call must also
    // end when an ancestor of its owner goes.
    runner.After(
        0.1f, [&] { ++calls; }, child);
    // An owner need not be a node: resetting the token ends the call in the same way.
    runner.After(
        0.1f, [&] { ++calls; }, *token);
    EXPECT_TRUE(cancelled.IsPending());

    cancelled.Cancel();
    splash.Destroy();
    parent.Destroy();
    token.reset();
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(cancelled.IsPending());
    EXPECT_EQ(runner.PendingCount(), 0u);
}

// The suspended routine keeps references to these arguments, so the caller's variables must
// outlive it.
Routine CountTo(int& counter, int target, std::vector<double>& stamps, const Clock& clock) {
    while (counter < target) {
        ++counter;
        stamps.push_back(clock.Frame().realSeconds);
        // Shorter than one frame of 1/64 second, so without the rule of one frame per wait several
        // rounds could fit in a single step.
        co_await WaitSeconds(0.01f);
    }
}

TEST_F(Tasks, RoutineRunsItsStartAtOnceAndThenAtLeastOneFramePerWait) {
    int counter = 0;
    std::vector<double> stamps;
    TaskHandle routine = runner.Start(CountTo(counter, 5, stamps, clock));
    // Start runs the body up to its first co_await before it returns, so the first count needs no
    // frame.
    EXPECT_EQ(counter, 1);
    Run(10 * kFrame);
    EXPECT_EQ(counter, 5);
    EXPECT_FALSE(routine.IsPending());
    // Strictly rising times prove that no two counts happened in the same frame.
    for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_GT(stamps[i], stamps[i - 1]);
}

Routine Waits(std::vector<std::string>& log, const bool& ready) {
    log.push_back("begin");
    co_await WaitSeconds(4.5f, ClockKind::Real);
    log.push_back("real");
    co_await WaitSeconds(0.5f);
    log.push_back("game");
    co_await WaitFrame();
    log.push_back("frame");
    // The predicate is asked again on later frames, so the flag it refers to must live as long as
    // the routine waits.
    co_await WaitUntil([&ready] { return ready; });
    log.push_back("until");
}

TEST_F(Tasks, RoutinesWaitOnEitherClockForAFrameOrForAPredicate) {
    std::vector<std::string> log;
    bool ready = false;
    clock.SetTimeScale(0.0f);
    runner.Start(Waits(log, ready));
    Run(4.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "real"}));
    // The routine now waits on the game clock, so real time passing must not move it on.
    Run(2.0f);  // the game clock stands still
    EXPECT_EQ(log.size(), 2u);
    clock.SetTimeScale(1.0f);
    Run(0.5f);
    EXPECT_EQ(log.back(), "game");
    Frame();
    EXPECT_EQ(log.back(), "frame");
    Run(1.0f);
    EXPECT_EQ(log.back(), "frame");
    ready = true;
    Frame();
    EXPECT_EQ(log.back(), "until");
    EXPECT_EQ(runner.PendingCount(), 0u);
}

// Its destructor tells the test when the locals of a routine are destroyed. Forever never leaves
// its loop, so only the end of the suspended routine itself can set the flag.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

Routine Forever(int& steps, bool& destroyed) {
    Flag flag{&destroyed};
    for (;;) {
        ++steps;
        co_await WaitFrame();
    }
}

TEST_F(Tasks, RoutineEndsWithItsOwnerAndItsLocalsAreDestroyed) {
    Node& fish = scene.Root().CreateChild("fish");
    int steps = 0;
    bool destroyed = false;
    runner.Start(Forever(steps, destroyed), fish);
    Run(3 * kFrame);
    // One step from Start itself plus one for each of three frames.
    EXPECT_EQ(steps, 4);
    fish.Destroy();
    Run(3 * kFrame);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(destroyed);
}

// Takes the handle by reference because Start has not yet returned it when the body first runs.
// The wait before Cancel gives the caller time to assign it.
Routine CancelsItself(TaskHandle& self, int& steps) {
    ++steps;
    co_await WaitFrame();
    ++steps;
    // Cancelling from inside does not cut the body short here; it runs on to the next co_await and
    // is not resumed, so steps stays at 2.
    self.Cancel();
    co_await WaitFrame();
    ++steps;
}

TEST_F(Tasks, RoutineMayCancelItselfAndCallsMayStartTasksDuringAStep) {
    int steps = 0;
    TaskHandle self;
    self = runner.Start(CancelsItself(self, steps));
    int later = 0;
    runner.After(0.0f, [&] { runner.After(0.0f, [&] { ++later; }); });
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(later, 0);  // started during the step: waits for the next one
    Run(4 * kFrame);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(runner.PendingCount(), 0u);
}

Routine Throws(int& steps) {
    ++steps;
    co_await WaitFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(Tasks, AnExceptionInARoutineReachesTheCallerAndEndsOnlyThatRoutine) {
    int steps = 0;
    int calls = 0;
    runner.Start(Throws(steps));
    runner.After(0.0f, [&] { ++calls; });
    EXPECT_THROW(Frame(), std::runtime_error);
    // The call queued after the routine has already run when the exception comes out, so one
    // failing routine does not cost the others their turn.
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_EQ(steps, 1);
    // The second frame neither throws again nor repeats the call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runner.PendingCount(), 0u);
}

// Finished tasks leave empty slots that are swept in batches: what they held must
// still be let go of at once, and the tasks around them keep running in order and
// answer through their handles.
TEST_F(Tasks, FinishedTasksLetGoAtOnceWhileTheRestRunInOrder) {
    std::vector<int> order;
    std::vector<TaskHandle> handles;
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 12; ++i) {
        // Every third one waits longer; two are cancelled holding a capture.
        const float delay = i % 3 == 0 ? 0.2f : 0.05f;
        handles.push_back(runner.After(delay, [&order, i, held] { order.push_back(i); }));
    }
    const long holders = held.use_count();
    handles[4].Cancel();
    handles[7].Cancel();
    // Cancelling releases the captures at once, before any step has run.
    EXPECT_EQ(held.use_count(), holders - 2);
    Run(0.1f);
    // Numbers 0, 3, 6 and 9 have the long delay, and 4 and 7 were cancelled, which leaves these
    // six in the order they were added.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 8, 10, 11}));
    EXPECT_EQ(held.use_count(), 1 + 4);  // the four long ones still hold it
    EXPECT_TRUE(handles[6].IsPending());
    EXPECT_FALSE(handles[5].IsPending());
    handles[6].Cancel();
    runner.After(0.0f, [&order] { order.push_back(99); });
    // Counts 0, 3, 9 and the new call; finished and cancelled tasks do not count, even if their
    // slots are not yet swept.
    EXPECT_EQ(runner.PendingCount(), 4u);
    Run(0.2f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 8, 10, 11, 99, 0, 3, 9}));
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(runner.PendingCount(), 0u);
}

TEST_F(Tasks, RunnerIsFoundThroughTheSceneAndHandlesOutliveIt) {
    Node& node = scene.Root().CreateChild("n");
    EXPECT_EQ(TaskRunner::Of(node), nullptr);
    scene.SetService<TaskRunner>(&runner);
    EXPECT_EQ(TaskRunner::Of(node), &runner);

    TaskHandle orphan;
    {
        TaskRunner shortLived;
        orphan = shortLived.After(1.0f, [] {});
    }
    // The runner was destroyed with the call still waiting. Its handle must then answer as
    // finished, and cancelling it must do nothing.
    EXPECT_FALSE(orphan.IsPending());
    orphan.Cancel();
}

}  // namespace
}  // namespace engine
