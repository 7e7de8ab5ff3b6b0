/*
 * Opens the first haptic device that can rumble and plays short, weak pulses on it, handing the
 * impact to the logging fallback when no device is open or the rumble fails.
 */
#include "engine/platform/sdl/detail/SdlHaptics.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::sdl::detail {
namespace {
constexpr float kLightStrength = 0.3f;  // of full rumble
constexpr Uint32 kLightMilliseconds = 20;
}  // namespace

SdlHaptics::~SdlHaptics() {
    Close();
}

bool SdlHaptics::Open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        LogDebug(std::string("no haptics: ") + SDL_GetError());
        return false;
    }
    subsystemStarted_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            device_ = device;
        } else {
            SDL_HapticClose(device);
        }
    }
    if (!device_) LogDebug("no haptic device: impacts are logged");
    return device_ != nullptr;
}

void SdlHaptics::Close() {
    if (device_) SDL_HapticClose(device_);
    device_ = nullptr;
    // Tested apart from device_, because Open leaves the subsystem started even when it finds no
    // device that rumbles.
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    subsystemStarted_ = false;
}

void SdlHaptics::LightImpact() {
    // The null test comes first, so SDL is only asked to rumble with an open device.
    if (!device_ || SDL_HapticRumblePlay(device_, kLightStrength, kLightMilliseconds) != 0) {
        fallback_.LightImpact();
    }
}

}  // namespace engine::sdl::detail
