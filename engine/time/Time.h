// The clocks of a running game.
//
// The game clock follows a time scale (0 stops it, 0.2 slows it to a fifth); the
// real clock always runs. Both advance once per frame by the frame's real duration.
// The wall clock gives Unix seconds and is injectable, so tests and scripted runs
// can move the calendar without waiting. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// What one frame advanced. Every per-frame step receives this.
struct FrameTime {
    float gameDeltaSeconds = 0.0f;  // real delta times the time scale
    float realDeltaSeconds = 0.0f;  // unscaled
    double gameSeconds = 0.0;       // game-clock time since start
    double realSeconds = 0.0;       // real-clock time since start
    std::uint64_t frameIndex = 0;   // 0 for the first frame
};

// Which clock a timer, tween or routine runs on.
enum class ClockKind { Game, Real };

inline float DeltaOf(const FrameTime& frame, ClockKind clock) {
    return clock == ClockKind::Game ? frame.gameDeltaSeconds : frame.realDeltaSeconds;
}

// Unix time source, in seconds (fractional).
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual double NowUnixSeconds() const = 0;
};

// The operating system's clock.
class SystemWallClock final : public WallClock {
  public:
    double NowUnixSeconds() const override;
};

// A clock that only moves when told: scripted runs and tests.
class ManualWallClock final : public WallClock {
  public:
    explicit ManualWallClock(double unixSeconds = 0.0) : now_(unixSeconds) {}
    double NowUnixSeconds() const override { return now_; }
    void Set(double unixSeconds) { now_ = unixSeconds; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_;
};

// Game and real clocks plus the frame-rate settings.
class Clock {
  public:
    // Advances both clocks by one frame of the given real duration and returns it.
    const FrameTime& Advance(float realDeltaSeconds);
    const FrameTime& Frame() const { return frame_; }

    float TimeScale() const { return timeScale_; }
    // Negative values are treated as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Headless runs step by this fixed real duration instead of measuring it.
    float FixedFrameSeconds() const { return fixedFrameSeconds_; }
    void SetFixedFrameSeconds(float seconds) { fixedFrameSeconds_ = seconds; }

  private:
    FrameTime frame_{};
    bool started_ = false;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    float fixedFrameSeconds_ = 1.0f / 60.0f;
};

}  // namespace engine
