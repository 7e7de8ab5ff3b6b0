/*
 * Reads the system clock as fractional Unix seconds and adds the duration of a frame to the
 * running game and real totals.
 */
#include "engine/time/Time.h"

#include <chrono>

namespace engine {

double SystemWallClock::NowUnixSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

const FrameTime& Clock::Advance(float realDeltaSeconds) {
    if (realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    // The first call skips the increment, so the first frame has index 0.
    if (started_) ++frame_.frameIndex;
    started_ = true;
    frame_.realDeltaSeconds = realDeltaSeconds;
    frame_.gameDeltaSeconds = realDeltaSeconds * timeScale_;
    frame_.realSeconds += realDeltaSeconds;
    frame_.gameSeconds += frame_.gameDeltaSeconds;
    return frame_;
}

}  // namespace engine
