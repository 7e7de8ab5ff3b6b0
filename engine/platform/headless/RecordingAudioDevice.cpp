/*
 * Logs each Play and Stop call in order and keeps a separate set of the sources now looping, which
 * is what IsPlaying asks.
 */
#include "engine/platform/headless/RecordingAudioDevice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void RecordingAudioDevice::Play(std::string_view source, const std::string& /*clipPath*/,
                                bool loop) {
    calls_.push_back({AudioCall::Kind::Play, std::string(source), loop});
    if (loop) {
        // A set: starting a looping source twice still leaves one entry, so a single Stop ends it.
        looping_.emplace(source);
    } else if (auto it = looping_.find(source); it != looping_.end()) {
        looping_.erase(it);  // a one-shot replaced the loop on this source
    }
}

void RecordingAudioDevice::Stop(std::string_view source) {
    calls_.push_back({AudioCall::Kind::Stop, std::string(source), false});
    if (auto it = looping_.find(source); it != looping_.end()) looping_.erase(it);
}

bool RecordingAudioDevice::IsPlaying(std::string_view source) const {
    return looping_.find(source) != looping_.end();
}

// Counted from the call log, so ClearCalls() resets it, while looping sources go on counting as
// playing.
int RecordingAudioDevice::PlayCount(std::string_view source) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
        return c.kind == AudioCall::Kind::Play && c.source == source;
    }));
}

void LoggingHaptics::LightImpact() {
    ++impacts_;
    LogDebug("haptics: light impact (no motor)");
}

}  // namespace engine
