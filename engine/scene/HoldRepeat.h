// The rhythm of a button held down: the first repeat after 0.4 s, then quicker,
// up to ten a second. Each repeat is one ordinary click.
#pragma once

namespace engine {

class HoldRepeat {
  public:
    static constexpr float kFirstDelay = 0.4f;
    static constexpr float kFastestInterval = 0.1f;

    // Advances the hold by `seconds` (real time); returns how many clicks are due.
    int Advance(float seconds) {
        int due = 0;
        untilNext_ -= seconds;
        while (untilNext_ <= 0.0f) {
            ++due;
            ++repeats_;
            untilNext_ += Interval(repeats_);
        }
        return due;
    }

    int Repeats() const { return repeats_; }

    // The pause after the n-th repeat: 0.3, 0.25, 0.2, 0.15, then 0.1 s.
    static float Interval(int repeats) {
        const float interval = 0.35f - 0.05f * static_cast<float>(repeats);
        return interval < kFastestInterval ? kFastestInterval : interval;
    }

  private:
    float untilNext_ = kFirstDelay;
    int repeats_ = 0;
};

}  // namespace engine
