// The SDL2_mixer sound output: each named source gets a mixer channel of its own
// and keeps its clips loaded after first use. When the machine has no audio
// device (a container, a CI runner) it opens nothing, logs one line and stays
// silent, answering IsPlaying from what it was asked like the recording device.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/headless/RecordingAudioDevice.h"

namespace engine::sdl::detail {

class SdlAudioDevice final : public AudioDevice {
  public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the mixer; false (logged) when there is no audio device.
    bool Open();
    void Close();

    void Play(std::string_view source, const std::string& clipPath, bool loop) override;
    void Stop(std::string_view source) override;
    bool IsPlaying(std::string_view source) const override;
    void SetPaused(bool paused) override;

  private:
    int Channel(std::string_view source);
    Mix_Chunk* Clip(const std::string& path);

    bool open_ = false;
    bool subsystemStarted_ = false;
    std::map<std::string, int, std::less<>> channels_;
    std::map<std::string, Mix_Chunk*> clips_;
    std::set<std::string> unreadable_;  // logged once each
    RecordingAudioDevice silent_;       // stands in when no device opened
};

}  // namespace engine::sdl::detail
