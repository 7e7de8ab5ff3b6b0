// Draws a scene into an image file without a window. The headless backend takes
// one (the app gives it the SDL software renderer) so headless runs can still
// write screenshots while the engine stays free of SDL.
#pragma once

#include <string>

namespace engine {

class Scene;

class OffscreenRenderer {
  public:
    virtual ~OffscreenRenderer() = default;
    // Renders the scene letterboxed into widthPixels x heightPixels and writes a
    // PNG. False, with a reason in error, on failure.
    virtual bool RenderToPng(const Scene& scene, int widthPixels, int heightPixels,
                             const std::string& path, std::string* error) = 0;
};

}  // namespace engine
