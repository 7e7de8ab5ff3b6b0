#include "engine/tasks/TaskRunner.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"

namespace engine {

// --- handles ---------------------------------------------------------------------------

TaskRunner* TaskHandle::Runner() const {
    const std::shared_ptr<TaskRunner*> runner = runner_.lock();
    return runner ? *runner : nullptr;
}

void TaskHandle::Cancel() const {
    if (TaskRunner* runner = Runner()) runner->Cancel(id_);
}

bool TaskHandle::IsPending() const {
    TaskRunner* runner = Runner();
    return runner && runner->FindPending(id_) != nullptr;
}

// --- runner ----------------------------------------------------------------------------

class TaskRunner::BusyScope {
  public:
    explicit BusyScope(TaskRunner& runner) : runner_(runner) { ++runner_.busyDepth_; }
    ~BusyScope() { --runner_.busyDepth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    TaskRunner& runner_;
};

TaskRunner::TaskRunner() : self_(std::make_shared<TaskRunner*>(this)) {}

TaskRunner::~TaskRunner() {
    self_.reset();
    for (Task& task : tasks_) {
        if (task.routine) task.routine.destroy();
    }
}

TaskRunner* TaskRunner::Of(const Node& node) {
    const Scene* scene = node.GetScene();
    return scene ? scene->GetService<TaskRunner>() : nullptr;
}

TaskHandle TaskRunner::After(float delaySeconds, std::function<void()> call, Owner owner,
                             ClockKind clock) {
    if (!call || !owner.IsAlive()) return {};
    Task task;
    task.id = nextId_++;
    task.owner = std::move(owner);
    task.clock = clock;
    task.delaySeconds = delaySeconds;
    task.call = std::move(call);
    tasks_.push_back(std::move(task));
    return TaskHandle(self_, tasks_.back().id);
}

TaskHandle TaskRunner::Start(Routine routine, Owner owner) {
    if (!routine.IsValid() || !owner.IsAlive()) return {};
    Task task;
    task.id = nextId_++;
    task.owner = std::move(owner);
    task.routine = routine.Release();
    tasks_.push_back(std::move(task));
    const std::uint64_t id = tasks_.back().id;
    const std::exception_ptr error = Resume(tasks_.size() - 1);
    const bool pending = FindPending(id) != nullptr;
    CompactIfIdle();
    if (error) std::rethrow_exception(error);
    return pending ? TaskHandle(self_, id) : TaskHandle{};
}

void TaskRunner::Step(const FrameTime& frame) {
    // A routine that throws ends; the others still run this frame, then the
    // first error goes on to the caller.
    std::exception_ptr firstError;
    {
        BusyScope busy(*this);
        // Tasks added during the step wait for the next one.
        const std::size_t count = tasks_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (tasks_[i].done) continue;
            if (!tasks_[i].owner.IsAlive()) {
                MarkDone(i);
                continue;
            }
            if (tasks_[i].routine) {
                if (!IsWaitOver(i, frame)) continue;
                std::exception_ptr error = Resume(i);
                if (error && !firstError) firstError = std::move(error);
                continue;
            }
            Task& task = tasks_[i];
            task.elapsedSeconds += DeltaOf(frame, task.clock);
            if (task.elapsedSeconds < task.delaySeconds) continue;
            MarkDone(i);
            // Moved out: the call may add tasks and move the vector under it.
            const std::function<void()> call = std::move(task.call);
            call();
        }
    }
    CompactIfIdle();
    if (firstError) std::rethrow_exception(firstError);
}

bool TaskRunner::IsWaitOver(std::size_t index, const FrameTime& frame) {
    detail::RoutineWait& wait = tasks_[index].routine.promise().wait;
    switch (wait.kind) {
        case detail::RoutineWait::Kind::NextFrame:
            return true;
        case detail::RoutineWait::Kind::Seconds:
            wait.elapsedSeconds += DeltaOf(frame, wait.clock);
            return wait.elapsedSeconds >= wait.thresholdSeconds;
        case detail::RoutineWait::Kind::Until:
            // The wait lives in the coroutine frame, not in tasks_, so the predicate
            // may start tasks (growing the vector) while it runs.
            return !wait.until || wait.until();
    }
    return true;
}

std::exception_ptr TaskRunner::Resume(std::size_t index) {
    const Routine::Handle routine = tasks_[index].routine;
    // An awaitable we do not know leaves the default wait: the next frame.
    routine.promise().wait = detail::RoutineWait{};
    {
        BusyScope busy(*this);
        routine.resume();
    }
    if (!routine.done()) return nullptr;
    MarkDone(index);
    return std::exchange(routine.promise().error, nullptr);
}

TaskRunner::Task* TaskRunner::FindPending(std::uint64_t id) {
    auto it = std::lower_bound(tasks_.begin(), tasks_.end(), id,
                               [](const Task& task, std::uint64_t key) { return task.id < key; });
    if (it == tasks_.end() || it->id != id || it->done) return nullptr;
    return &*it;
}

void TaskRunner::Cancel(std::uint64_t id) {
    if (Task* task = FindPending(id)) {
        MarkDone(static_cast<std::size_t>(task - tasks_.data()));
        CompactIfIdle();
    }
}

void TaskRunner::CancelAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) MarkDone(i);
    CompactIfIdle();
}

std::size_t TaskRunner::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& task) { return !task.done; }));
}

void TaskRunner::MarkDone(std::size_t index) {
    Task& task = tasks_[index];
    if (task.done) return;
    task.done = true;
    doneSinceSweep_.push_back(index);
}

void TaskRunner::CompactIfIdle() {
    // A routine frame must not be destroyed while its body runs, so finished tasks
    // are only swept when no call or routine is on the stack.
    if (busyDepth_ > 0 || doneSinceSweep_.empty()) return;
    // What the finished tasks hold is let go of now, in task order; their emptied
    // slots stay until they are half of all, so a frame where a few of thousands
    // of calls run does not move every task behind them.
    std::vector<std::size_t> done;
    done.swap(doneSinceSweep_);
    std::sort(done.begin(), done.end());
    std::vector<Routine::Handle> finished;
    {
        std::vector<Task> released;
        released.reserve(done.size());
        for (std::size_t index : done) {
            Task& task = tasks_[index];
            if (task.routine) finished.push_back(std::exchange(task.routine, {}));
            Task husk;
            husk.owner = std::move(task.owner);
            husk.call = std::move(task.call);
            released.push_back(std::move(husk));
        }
        sweptCount_ += done.size();
        if (sweptCount_ * 2 >= tasks_.size()) {
            std::erase_if(tasks_, [](const Task& task) { return task.done; });
            sweptCount_ = 0;
        }
        // The calls' captures and owners die here, as they did when the tasks
        // themselves were erased.
    }
    // Destroyed last: a routine's locals may run code that touches the runner.
    for (Routine::Handle routine : finished) routine.destroy();
}

}  // namespace engine
