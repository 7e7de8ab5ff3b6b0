// A silent AudioDevice that remembers what it was asked, in order, so tests and
// scripted runs can check which sounds the game played. Only the latest
// kKeptAudioCalls calls are kept (a long run plays sounds for ever); the play
// counts stay exact. Looping sources count as
// playing until stopped; one-shot sounds are over as soon as they start, since
// nothing here measures a clip's length.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Haptics.h"

namespace engine {

inline constexpr std::size_t kKeptAudioCalls = 4096;

struct AudioCall {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string source;
    bool loop = false;
};

class RecordingAudioDevice final : public AudioDevice {
  public:
    void Play(std::string_view source, const std::string& clipPath, bool loop) override;
    void Stop(std::string_view source) override;
    bool IsPlaying(std::string_view source) const override;
    void SetPaused(bool paused) override { paused_ = paused; }

    // The latest calls, oldest first.
    const std::deque<AudioCall>& Calls() const { return calls_; }
    // How many times the source was started since the last ClearCalls.
    int PlayCount(std::string_view source) const;
    bool IsPaused() const { return paused_; }
    void ClearCalls();

  private:
    void Remember(AudioCall call);

    std::deque<AudioCall> calls_;
    std::map<std::string, int, std::less<>> playCounts_;
    std::set<std::string, std::less<>> looping_;
    bool paused_ = false;
};

// Haptics with no motor: counts the impacts and logs each as a debug line.
class LoggingHaptics final : public Haptics {
  public:
    void LightImpact() override;
    int ImpactCount() const { return impacts_; }

  private:
    int impacts_ = 0;
};

}  // namespace engine
