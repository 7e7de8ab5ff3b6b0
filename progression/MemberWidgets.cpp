/*
 * Writes state into nodes that a screen has already found: a button's enabled look, a price and
 * its colour, a slider's value, a text label created on demand. The component needed is looked up
 * on the node at call time, so repeating a call only writes the same values again. LevelText and
 * Element touch no node; they turn a level or a list index into text for the caller to place.
 */
#include "progression/MemberWidgets.h"

#include <vector>

#include "core/GameManager.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "progression/Calls.h"

namespace progression::member_widgets {
namespace {

constexpr float kDisabledAlpha = 0.5f;

}  // namespace

void SetButtonEnabled(engine::Node* button, bool enabled) {
    if (!button) return;
    if (auto* control = button->GetComponent<engine::Button>()) control->interactable = enabled;
    // A disabled button fades so the player sees at once what is out of reach; the
    // group keeps the laid-out colours untouched.
    auto* group = button->GetComponent<engine::CanvasGroup>();
    // The group is added by the first call and found again by later ones, so repeated calls do not
    // pile up components.
    if (!group) group = &button->AddComponent<engine::CanvasGroup>();
    group->alpha = enabled ? 1.0f : kDisabledAlpha;
}

void SetPrice(engine::Node* priceText, int price, int diamonds) {
    if (!priceText) return;
    SetText(priceText, std::to_string(price));
    const core::GameManager* game = core::GameManager::instance;
    const engine::Color red = game ? game->colorRed : engine::Color{0.7926f, 0.2f, 0.2233f, 1.0f};
    const engine::Color white = game ? game->colorWhite : engine::Color::White();
    if (auto* label = priceText->GetComponent<engine::Text>()) {
        // Having exactly the price is enough: a price of 50 is white with 50 diamonds and red with
        // 49.
        label->color = diamonds < price ? red : white;
    }
}

void SetProgress(engine::Node* bar, float value) {
    if (auto* slider = bar ? bar->GetComponent<engine::Slider>() : nullptr) slider->SetValue(value);
}

engine::Node* EnsureText(engine::Node* parent, std::string_view name, engine::Vec2 anchorMin,
                         engine::Vec2 anchorMax, engine::Vec2 anchoredPosition,
                         engine::Vec2 sizeDelta, float fontSize, engine::Color colour) {
    if (!parent) return nullptr;
    // A child found by name is returned as it is. The position, size and style arguments apply
    // only to a node created below, so the layout's own look wins.
    if (engine::Node* found = parent->Find(name)) return found;
    engine::Node& node = parent->CreateChild(std::string(name));
    node.EnsureRect();
    node.SetAnchors(anchorMin, anchorMax);
    node.SetAnchoredPosition(anchoredPosition);
    node.SetSizeDelta(sizeDelta);
    auto& text = node.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = colour;
    text.bestFit = true;
    // Best fit may shrink a long text to 60% of the asked size: 40 goes down to 24.
    text.minFontSize = fontSize * 0.6f;
    // Outlined, so a white price or level reads on any panel colour.
    text.bold = true;
    text.outlineWidth = 3.0f;
    text.outlineColor = engine::Color{0.106f, 0.227f, 0.341f, 1.0f};
    return &node;
}

std::string LevelText(int level) {
    return core::FormatText(calls::Texts().levelBadge, {std::to_string(level)});
}

const std::string& Element(const std::vector<std::string>& list, int index) {
    static const std::string empty;
    // The sign is tested before the cast, because a negative index would become a huge unsigned
    // one. The returned reference points into the list or at the static empty text, so it must not
    // outlive the list.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return empty;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace progression::member_widgets
