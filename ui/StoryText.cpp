/*
 * Prepares table texts for typing: markers become line breaks, and characters are counted from
 * lead bytes alone.
 */
#include "ui/StoryText.h"

namespace ui {

std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pairs are taken left to right: "hhh" gives a break and an 'h', and a single last 'h'
        // stays.
        if (text[i] == 'h' && i + 1 < text.size() && text[i + 1] == 'h') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Every byte but a continuation byte (10xxxxxx) starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

}  // namespace ui
