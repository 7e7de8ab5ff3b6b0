// Draws a sprite (or a plain filled shape) over the node's rect, tinted by a colour.
// A filled image shows only part of itself (progress bars, countdown rings); a
// horizontal fill on a mirrored node grows from the right end.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ImageShape { Sprite, Rect, RoundedRect, Circle };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    // Resource name of the sprite, e.g. "fish/sea01"; empty draws the shape.
    std::string sprite;
    ImageShape shape = ImageShape::Sprite;
    Color color = Color::White();
    float cornerRadius = 0.0f;  // canvas units, RoundedRect only
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1, used when fillMethod != None
    bool preserveAspect = false;
    bool flipX = false;
    // Flipped again on a mirrored node (Node::IsMirrored): for art that shows a
    // direction, an arrow for next or back. Other art reads the same either way.
    bool mirrorArt = false;
    // Whether pointer events stop at this image (an overlay blocks what is under it).
    bool raycastTarget = true;
};

}  // namespace engine
