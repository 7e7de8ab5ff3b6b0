// A text drawn in the node's rect. The string may carry colour markup
// ("<color=#RRGGBB>" ... "</color>", see RichText.h); fontSize is in canvas units.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Text final : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    std::string text;  // with markup when richText
    Color color = Color::White();
    float fontSize = 40.0f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool richText = true;
    bool wrap = true;  // break lines at the rect width
    bool bold = false;
    // Shrink the font (down to minFontSize) until the text fits its rect.
    bool bestFit = false;
    float minFontSize = 16.0f;
    float lineSpacing = 1.0f;
    // Outline drawn around the glyphs for contrast over busy art; 0 = none.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    bool raycastTarget = false;
    // A label that is a sign showing a direction ("<" for back, ">" for next, no
    // markup): drawn pointing the other way on a mirrored node (Node::IsMirrored), as
    // a mirrored arrow image is.
    bool mirrorArt = false;

    // Bumped by SetText when the string changes; lets renderers cache textures.
    void SetText(std::string value) {
        if (value == text) return;
        text = std::move(value);
        ++version;
    }
    unsigned version = 0;
};

// The alignment a text is drawn with. On a mirrored node (Node::IsMirrored) left and
// right swap, as the layout around it did. Elsewhere a paragraph that reads right to
// left starts at the right edge where a left-to-right one would start at the left.
inline TextAlign DrawnAlign(const Text& text, bool readsRightToLeft) {
    const Node* node = text.HasNode() ? &text.GetNode() : nullptr;
    if (node && node->IsMirrored()) {
        if (text.align == TextAlign::Left) return TextAlign::Right;
        if (text.align == TextAlign::Right) return TextAlign::Left;
        return text.align;
    }
    return readsRightToLeft && text.align == TextAlign::Left ? TextAlign::Right : text.align;
}

// The string a text shows: with "<" and ">" swapped for a direction sign on a mirrored
// node, else as it is.
inline std::string_view DrawnString(const Text& text, std::string& scratch) {
    if (!text.mirrorArt || !text.HasNode() || !text.GetNode().IsMirrored()) return text.text;
    scratch = text.text;
    for (char& c : scratch) {
        if (c == '<') {
            c = '>';
        } else if (c == '>') {
            c = '<';
        }
    }
    return scratch;
}

// Sets the text of the node's Text; does nothing without a node or without a Text, so
// screens whose layout lacks a label still work.
inline void SetText(Node* node, std::string text) {
    if (auto* label = node ? node->GetComponent<Text>() : nullptr) label->SetText(std::move(text));
}

}  // namespace engine
