// Delayed calls and frame routines of one scene, stepped once per frame.
//
// A delayed call runs once when its accumulator of frame time (game or real
// clock) reaches the delay; there is no catch-up, and a call made during a step
// starts counting at the next one. A routine (Routine.h) runs its body up to the
// first wait as soon as it is started, then is resumed by Step when its wait is
// over. Both can be cancelled through their handle and end quietly, without
// running, when their owner dies (Owner.h).
//
// Calls and routines may start or cancel tasks, themselves included, from inside
// a step. Register one runner per scene with scene.SetService<TaskRunner>(&runner)
// so code holding a node can reach it through TaskRunner::Of. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Owner.h"
#include "engine/tasks/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class TaskRunner;

// Weak reference to a delayed call or routine. Harmless once the task is over or
// its runner is gone.
class TaskHandle {
  public:
    TaskHandle() = default;
    // Ends the task without running it (any further); no effect when it is over.
    void Cancel() const;
    // True while the call has not run yet or the routine has not finished.
    bool IsPending() const;

  private:
    friend class TaskRunner;
    TaskHandle(std::weak_ptr<TaskRunner*> runner, std::uint64_t id)
        : runner_(std::move(runner)), id_(id) {}
    TaskRunner* Runner() const;

    std::weak_ptr<TaskRunner*> runner_;
    std::uint64_t id_ = 0;
};

class TaskRunner {
  public:
    TaskRunner();
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // The runner registered on the node's scene, or nullptr.
    static TaskRunner* Of(const Node& node);

    // Runs `call` once after `delaySeconds` of the clock (at the first step whose
    // accumulated time reaches the delay; 0 means the next step).
    TaskHandle After(float delaySeconds, std::function<void()> call, Owner owner = {},
                     ClockKind clock = ClockKind::Game);

    // Runs the routine's body up to its first wait now, then across frames. A
    // routine that finishes at once, or whose owner is already dead, returns an
    // empty handle.
    TaskHandle Start(Routine routine, Owner owner = {});

    // Advances every task by one frame. A routine whose body throws ends, the other
    // tasks still run, and then the exception is rethrown to the caller.
    void Step(const FrameTime& frame);

    // Ends every task without running it.
    void CancelAll();

    // Calls not yet run plus routines not yet finished.
    std::size_t PendingCount() const;

  private:
    friend class TaskHandle;

    struct Task {
        std::uint64_t id = 0;
        Owner owner;
        ClockKind clock = ClockKind::Game;
        float delaySeconds = 0.0f;
        float elapsedSeconds = 0.0f;
        std::function<void()> call;  // delayed calls
        Routine::Handle routine;     // routines
        bool done = false;
    };

    // Keeps compaction away while a call or routine body is on the stack.
    class BusyScope;

    Task* FindPending(std::uint64_t id);
    void Cancel(std::uint64_t id);
    bool IsWaitOver(std::size_t index, const FrameTime& frame);
    // Runs the routine to its next wait; returns what its body threw, if anything.
    std::exception_ptr Resume(std::size_t index);
    // Marks tasks_[index] finished (once) for the next sweep.
    void MarkDone(std::size_t index);
    void CompactIfIdle();

    std::vector<Task> tasks_;  // ordered by id: binary search finds a task
    std::uint64_t nextId_ = 1;
    int busyDepth_ = 0;
    // Finished tasks whose call, owner and routine are still to be let go of.
    std::vector<std::size_t> doneSinceSweep_;
    // Finished tasks already let go of, still taking a slot in tasks_.
    std::size_t sweptCount_ = 0;
    std::shared_ptr<TaskRunner*> self_;  // handles watch this to outlive the runner safely
};

}  // namespace engine
