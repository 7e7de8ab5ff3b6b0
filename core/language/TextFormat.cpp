/*
 * Builds new strings in a single left-to-right pass, copying whatever it doesn't recognise.
 * FormatText and PlaceholderIndexes both ask PlaceholderAt what counts as a placeholder, so they
 * agree on every text. An inserted argument isn't scanned again: a "{0}" inside it stays literal.
 */
#include "core/language/TextFormat.h"

#include <cstddef>

namespace core {

namespace {

constexpr int kMaxPlaceholder = 99;  // "{100}" and beyond are not placeholders

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The placeholder starting at text[at] ("{12}"): its index and length, or -1.
int PlaceholderAt(std::string_view text, std::size_t at, std::size_t& length) {
    if (text[at] != '{') return -1;
    std::size_t end = at + 1;
    int index = 0;
    while (end < text.size() && IsDigit(text[end])) {
        index = index * 10 + (text[end] - '0');
        // Checked after each digit, so index can't pass 999 and overflow however long the digit
        // run is. Leading zeros are accepted: "{007}" is 7.
        if (index > kMaxPlaceholder) return -1;
        ++end;
    }
    // Rejects "{}", "{1a}" and an unclosed "{12". For "{12}" at 0, end stops at 3 and the length
    // is 4.
    if (end == at + 1 || end >= text.size() || text[end] != '}') return -1;
    length = end - at + 1;
    return index;
}

}  // namespace

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const int index = PlaceholderAt(text, i, length);
        if (index >= 0 && static_cast<std::size_t>(index) < args.size()) {
            out += *(args.begin() + index);
            i += length;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

std::string ReplaceLineMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // compare clips at the end of the text, so a lone final 'h' is copied. "hhh" becomes a
        // line break and one 'h'.
        if (text.compare(i, 2, "hh") == 0) {
            out += '\n';
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

std::vector<int> PlaceholderIndexes(std::string_view text) {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        const int index = PlaceholderAt(text, i, length);
        if (index >= 0) {
            indexes.push_back(index);
            i += length - 1;
        }
    }
    return indexes;
}

}  // namespace core
