// Light impacts through SDL's haptic API on the first haptic device (on Android,
// the phone's vibrator); without one every impact is a debug log line.
#pragma once

#include <SDL.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/headless/RecordingAudioDevice.h"

namespace engine::sdl::detail {

class SdlHaptics final : public Haptics {
  public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    // Opens the first device that can rumble; false when there is none.
    bool Open();
    void Close();
    void LightImpact() override;

  private:
    SDL_Haptic* device_ = nullptr;
    bool subsystemStarted_ = false;
    LoggingHaptics fallback_;
};

}  // namespace engine::sdl::detail
