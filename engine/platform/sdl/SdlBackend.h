// The SDL2 backend: a resizable window with the canvas letterboxed in it, mouse
// and touch as canvas-unit pointers, keys by name, the app lifecycle, sound
// (SDL2_mixer), light haptic impacts, drawing
// through SDL's renderer (GPU where there is one), and the software renderer for
// screenshots. This header shows no SDL type, so the app can pick the backend.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/OffscreenRenderer.h"

namespace engine::sdl {

class SdlBackend final : public Backend {
  public:
    SdlBackend();
    ~SdlBackend() override;

    bool Open(const BackendOptions& options) override;
    void Close() override;
    bool HasWindow() const override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void Present(const Scene& scene) override;
    bool SaveScreenshot(const Scene& scene, const std::string& path, int widthPixels,
                        int heightPixels, std::string* error) override;
    std::string PreferencePath(std::string_view organization,
                               std::string_view application) override;
    std::string SystemLanguageName() override;
    AudioDevice& Audio() override;
    Haptics& Haptic() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A window-less renderer that draws scenes into PNG files with SDL's software
// renderer; needs no display. Sprites are read from "<contentDir>/art/".
std::unique_ptr<OffscreenRenderer> CreateSoftwareRenderer(std::string contentDir);

// The system language's English name from SDL's preferred locales.
std::string SystemLanguageName();

}  // namespace engine::sdl
