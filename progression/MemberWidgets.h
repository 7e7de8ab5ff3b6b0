// Small helpers the crew's screens share: texts, buttons, prices and the widgets a
// panel's layout may lack. Every helper accepts a missing node and then does
// nothing, so a screen laid out without a part still works.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeSetters.h"

namespace progression::member_widgets {

using engine::SetActive;
using engine::SetSprite;
using engine::SetText;
// The button's interactable flag and its grey look while disabled.
void SetButtonEnabled(engine::Node* button, bool enabled);
// A diamond price: the decimal text, red when the diamonds fall short, else white.
void SetPrice(engine::Node* priceText, int price, int diamonds);
// Slider value of a progress bar below `node` (found by name).
void SetProgress(engine::Node* bar, float value);
// The child `name` of parent, or a new text node there laid out at anchoredPosition
// (top-anchored to the parent, sizeDelta) when the layout has none.
engine::Node* EnsureText(engine::Node* parent, std::string_view name, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 anchoredPosition,
                         engine::Vec2 sizeDelta, float fontSize, engine::Color colour);
// "L" and the level.
std::string LevelText(int level);
// The element of a text list, or the empty text past its end.
const std::string& Element(const std::vector<std::string>& list, int index);

}  // namespace progression::member_widgets
