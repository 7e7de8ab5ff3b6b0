// Sound output as the game needs it: named sources, each playing one clip on a
// channel of its own, so a click never cuts off the music or another effect.
// SdlAudioDevice plays through SDL2_mixer; RecordingAudioDevice is silent and
// remembers every call for tests and the scenario dump. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Plays clipPath (a sound file) on the source from its start, once or looping
    // until stopped; a sound already playing on the source is restarted. A clip that
    // cannot be read logs one line (once per path) and plays nothing.
    virtual void Play(std::string_view source, const std::string& clipPath, bool loop) = 0;
    // Stops the source; nothing happens when it is silent.
    virtual void Stop(std::string_view source) = 0;
    // Whether the source is sounding now (a looping source until it is stopped).
    virtual bool IsPlaying(std::string_view source) const = 0;
    // Pauses or resumes every source at once (the app going to the background).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
