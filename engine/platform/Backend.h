// The one door between the engine and the machine it runs on: the window (or none),
// input and lifecycle events, drawing a scene, screenshots, sound, vibration, the
// per-user data folder and the system language. SdlBackend is the real one; HeadlessBackend has
// no window for tests, tools and benchmarks. No SDL type appears here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class Scene;

struct BackendOptions {
    std::string title = "Deep Reel";
    int windowWidth = 540;  // window pixels (points on high-density screens)
    int windowHeight = 960;
    bool resizable = true;
    // Root of the shipped content: sprites are looked up under "<contentDir>/art/".
    std::string contentDir;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Opens the window (if this backend has one) and the renderer. On failure logs
    // one line and returns false; Close() is still safe afterwards.
    virtual bool Open(const BackendOptions& options) = 0;
    // Releases the window and every cached texture. Safe to call twice.
    virtual void Close() = 0;

    virtual bool HasWindow() const = 0;

    // Appends every event that arrived since the last call, in order. Never blocks.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;

    // Draws the scene into the window and shows it. Does nothing without a window.
    // Drawing never changes the scene.
    virtual void Present(const Scene& scene) = 0;

    // Renders the scene with the software renderer into a PNG of the given pixel
    // size (letterboxed like the window). False, with a reason in error, when
    // there is no renderer to do it or the file cannot be written.
    virtual bool SaveScreenshot(const Scene& scene, const std::string& path, int widthPixels,
                                int heightPixels, std::string* error) = 0;

    // The per-user folder for the player's data, with a trailing "/", created if
    // missing; empty when the platform has none.
    virtual std::string PreferencePath(std::string_view organization,
                                       std::string_view application) = 0;

    // The system language's English name ("English", "Chinese", "Portuguese"), as
    // language detection expects it; "English" when the system says nothing.
    virtual std::string SystemLanguageName() = 0;

    // The sound output; valid from construction to destruction (silent when the
    // machine has no audio device).
    virtual AudioDevice& Audio() = 0;
    // The vibration motor; valid from construction to destruction.
    virtual Haptics& Haptic() = 0;
};

}  // namespace engine
