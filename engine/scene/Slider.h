// A value between a minimum and a maximum, drawn by moving or filling its fill node.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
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
    void SetValue(float value) {
        value = std::clamp(value, minValue, maxValue);
        if (value == value_) return;
        value_ = value;
        if (onValueChanged) onValueChanged(value_);
    }
    float NormalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

private:
    float value_ = 0.0f;
};

}  // namespace engine
