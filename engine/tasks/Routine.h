// A frame routine: a coroutine that runs across frames. Its body is plain code
// that waits with `co_await WaitSeconds(0.5f)` (game clock),
// `co_await WaitSeconds(4.6f, ClockKind::Real)`, `co_await WaitFrame()` or
// `co_await WaitUntil(predicate)`; a TaskRunner resumes it once per frame when its
// wait is over. Start it with TaskRunner::Start. Main thread only.
//
// Pitfall: a routine's body outlives the call that started it, so capture by value
// or bind the routine to the owner whose members it touches.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

namespace detail {
// What a suspended routine waits for; written by the awaitables below.
struct RoutineWait {
    enum class Kind : unsigned char { NextFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    ClockKind clock = ClockKind::Game;
    float thresholdSeconds = 0.0f;
    float elapsedSeconds = 0.0f;  // an accumulator compared with the threshold
    std::function<bool()> until;
};
}  // namespace detail

// The return type of a routine. Owns the coroutine until a TaskRunner takes it.
class Routine {
  public:
    struct promise_type {
        detail::RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Suspended at creation: the runner decides when the body first runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over; this object is empty afterwards.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits until `seconds` have accumulated on the clock; always at least one frame,
// and a stopped game clock (time scale 0) holds a game-clock wait.
class WaitSeconds {
  public:
    explicit WaitSeconds(float seconds, ClockKind clock = ClockKind::Game)
        : seconds_(seconds), clock_(clock) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        detail::RoutineWait& wait = handle.promise().wait;
        wait.kind = detail::RoutineWait::Kind::Seconds;
        wait.clock = clock_;
        wait.thresholdSeconds = seconds_;
        wait.elapsedSeconds = 0.0f;
    }
    void await_resume() const noexcept {}

  private:
    float seconds_;
    ClockKind clock_;
};

// Waits for the next frame.
class WaitFrame {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().wait.kind = detail::RoutineWait::Kind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds, else checks it once per frame.
class WaitUntil {
  public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const { return !predicate_ || predicate_(); }
    void await_suspend(Routine::Handle handle) noexcept {
        detail::RoutineWait& wait = handle.promise().wait;
        wait.kind = detail::RoutineWait::Kind::Until;
        wait.until = std::move(predicate_);
    }
    void await_resume() const noexcept {}

  private:
    std::function<bool()> predicate_;
};

}  // namespace engine
