// Fits the 1080 x 1920 portrait canvas into a window of any shape, keeping its
// aspect: the canvas is scaled as large as fits and centred, with bars left and
// right on a wide window or above and below on a tall one. Converts between
// window pixels (origin top-left, y down) and canvas units (origin bottom-left,
// y up).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Letterbox {
  public:
    Letterbox() = default;
    // A window of the given size in pixels; sizes below 1 are taken as 1.
    Letterbox(int windowWidthPixels, int windowHeightPixels, float canvasWidth = 1080.0f,
              float canvasHeight = 1920.0f);

    // Window pixels per canvas unit.
    float Scale() const { return scale_; }
    // Where the canvas lies in the window, in pixels (top-left corner and size).
    Rect CanvasPixelRect() const { return pixelRect_; }

    // A window pixel position to canvas units. Points in the bars map outside
    // the canvas; they are not clamped, so a drag that leaves the canvas goes on.
    Vec2 WindowToCanvas(Vec2 windowPixels) const;
    Vec2 CanvasToWindow(Vec2 canvasPosition) const;
    // Whether a window pixel position lies on the canvas, not in a bar.
    bool IsOnCanvas(Vec2 windowPixels) const;

  private:
    float canvasWidth_ = 1080.0f;
    float canvasHeight_ = 1920.0f;
    float scale_ = 0.5f;
    Rect pixelRect_{0.0f, 0.0f, 540.0f, 960.0f};
};

}  // namespace engine
