// A value between a minimum and a maximum, drawn by moving or filling its fill node.
// The fill follows every SetValue: a filled Image (fillMethod other than None) gets
// the normalised value as its fillAmount; otherwise a fill with a rect stretches from
// the left edge (anchor x 0) to the normalised value (anchor x max), left to right, or
// from the right edge when the fill is mirrored (Node::IsMirrored).
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"

namespace engine {

class Slider final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Slider>(*this); }
    void RemapNodes(const NodeRemap& remap) override { fill = remap.Map(fill); }
    float minValue = 0.0f;
    float maxValue = 1.0f;
    NodeHandle fill;  // its Image's fillAmount (or its width) follows the value
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    // Clamps to [minValue, maxValue]; calls onValueChanged when the value changed.
    // NaN is ignored. Updates the fill node even when the value stays the same.
    void SetValue(float value) {
        if (std::isnan(value)) return;
        // std::clamp is undefined when the bounds are the wrong way round.
        value = std::max(std::min(value, std::max(minValue, maxValue)), minValue);
        const bool changed = value != value_;
        value_ = value;
        ApplyToFill();
        if (changed && onValueChanged) onValueChanged(value_);
    }
    float NormalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

  private:
    void ApplyToFill() const {
        Node* node = fill.Get();
        if (!node) return;
        const float amount = std::clamp(NormalizedValue(), 0.0f, 1.0f);
        if (auto* image = node->GetComponent<Image>();
            image && image->fillMethod != FillMethod::None) {
            image->fillAmount = amount;
        } else if (const RectTransform* rect = node->Rect()) {
            node->SetAnchors({0.0f, rect->anchorMin.y}, {amount, rect->anchorMax.y});
        }
    }

    float value_ = 0.0f;
};

}  // namespace engine
