/*
 * Play and Stop pass through Remember into a bounded log, while a count per source and a set of
 * looping sources are kept apart from it, so PlayCount and IsPlaying never search the log or lose
 * data when it drops old calls.
 */
#include "engine/platform/headless/RecordingAudioDevice.h"

#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void RecordingAudioDevice::Play(std::string_view source, const std::string& /*clipPath*/,
                                bool loop) {
    Remember({AudioCall::Kind::Play, std::string(source), loop});
    if (auto count = playCounts_.find(source); count != playCounts_.end()) {
        // The count stays at the largest int once there, because stepping past it would be signed
        // overflow.
        if (count->second < std::numeric_limits<int>::max()) ++count->second;
    } else {
        playCounts_.emplace(source, 1);
    }
    if (loop) {
        looping_.emplace(source);
    } else if (auto it = looping_.find(source); it != looping_.end()) {
        looping_.erase(it);  // a one-shot replaced the loop on this source
    }
}

void RecordingAudioDevice::Stop(std::string_view source) {
    Remember({AudioCall::Kind::Stop, std::string(source), false});
    if (auto it = looping_.find(source); it != looping_.end()) looping_.erase(it);
}

bool RecordingAudioDevice::IsPlaying(std::string_view source) const {
    return looping_.find(source) != looping_.end();
}

int RecordingAudioDevice::PlayCount(std::string_view source) const {
    const auto count = playCounts_.find(source);
    return count == playCounts_.end() ? 0 : count->second;
}

// Leaves looping_ alone, so a loop started before the clear still counts as playing.
void RecordingAudioDevice::ClearCalls() {
    calls_.clear();
    playCounts_.clear();
}

void RecordingAudioDevice::Remember(AudioCall call) {
    // Making room before the push holds the log at its cap: call 4097 drops call 1.
    if (calls_.size() == kKeptAudioCalls) calls_.pop_front();
    calls_.push_back(std::move(call));
}

void LoggingHaptics::LightImpact() {
    ++impacts_;
    LogDebug("haptics: light impact (no motor)");
}

}  // namespace engine
