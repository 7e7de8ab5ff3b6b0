/*
 * The constructor fixes one scale and the canvas's pixel rectangle; the conversions, inverses of
 * each other apart from rounding, and the bounds test only read them.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(int windowWidthPixels, int windowHeightPixels, float canvasWidth,
                     float canvasHeight)
    : canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {
    // Keeps the scale above zero for a positive canvas size, since WindowToCanvas divides by it.
    const float width = static_cast<float>(std::max(windowWidthPixels, 1));
    const float height = static_cast<float>(std::max(windowHeightPixels, 1));
    // The smaller ratio fits both sides: a 1920 x 1080 window gives 0.5625, a canvas 607.5 pixels
    // wide and side bars of 656.25.
    scale_ = std::min(width / canvasWidth_, height / canvasHeight_);
    const float shownWidth = canvasWidth_ * scale_;
    const float shownHeight = canvasHeight_ * scale_;
    pixelRect_ = {(width - shownWidth) * 0.5f, (height - shownHeight) * 0.5f, shownWidth,
                  shownHeight};
}

Vec2 Letterbox::WindowToCanvas(Vec2 windowPixels) const {
    return {(windowPixels.x - pixelRect_.x) / scale_,
            canvasHeight_ - (windowPixels.y - pixelRect_.y) / scale_};
}

Vec2 Letterbox::CanvasToWindow(Vec2 canvasPosition) const {
    return {pixelRect_.x + canvasPosition.x * scale_,
            pixelRect_.y + (canvasHeight_ - canvasPosition.y) * scale_};
}

bool Letterbox::IsOnCanvas(Vec2 windowPixels) const {
    return pixelRect_.Contains(windowPixels);
}

}  // namespace engine
