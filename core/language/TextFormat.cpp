/*
 * Turns entries of a text table into the text that is shown. One parser decides what counts as a
 * placeholder, so the function that fills them and the one that lists them agree on every text. A
 * counted text is first split into its forms, then one form is picked from the size of the number
 * and filled like other texts. Nothing here keeps state between calls.
 */
#include "core/language/TextFormat.h"

#include <algorithm>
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
        // Checked after each digit, so a long run of digits stops here before index can overflow.
        if (index > kMaxPlaceholder) return -1;
        ++end;
    }
    if (end == at + 1 || end >= text.size() || text[end] != '}') return -1;
    length = end - at + 1;
    return index;
}

}  // namespace

// One pass over text; an inserted argument is not scanned again, so an argument holding "{1}"
// appears as written.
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
            // Only one character is copied, so a placeholder right behind a stray brace is still
            // found: "{{0}" with "x" gives "{x".
            out += text[i];
            ++i;
        }
    }
    return out;
}

int PluralCategories(LanguageType language) {
    switch (language) {
        case LanguageType::English:
        case LanguageType::Português:
            return 2;
        case LanguageType::Arabic:
            return 6;
        case LanguageType::Chinese:
        case LanguageType::Indonesia:
            return 1;
    }
    return 1;
}

// Returns at least one form, an empty one for an empty text; FormatCount relies on that. "a||b"
// gives three forms, the middle one empty. The views point into text, which must outlive them.
std::vector<std::string_view> CountForms(std::string_view text) {
    std::vector<std::string_view> forms;
    for (std::size_t begin = 0;;) {
        const std::size_t bar = text.find('|', begin);
        forms.push_back(text.substr(begin, bar == std::string_view::npos ? bar : bar - begin));
        if (bar == std::string_view::npos) break;
        begin = bar + 1;
    }
    return forms;
}

std::string FormatCount(std::string_view text, long long n, LanguageType language) {
    // The form follows the size of n without its sign, so -1 takes the English "one" form.
    // Subtracting from 0 as unsigned also works for the smallest long long, which has no positive
    // counterpart.
    const unsigned long long count =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::size_t category = 0;
    switch (language) {
        case LanguageType::English:
            category = count == 1 ? 0 : 1;
            break;
        case LanguageType::Português:
            category = count <= 1 ? 0 : 1;
            break;
        case LanguageType::Arabic: {
            // From 3 up only the last two digits matter: 103 is few, 111 many, 102 other.
            const unsigned long long lastTwo = count % 100;
            category = count == 0                      ? 0
                       : count == 1                    ? 1
                       : count == 2                    ? 2
                       : lastTwo >= 3 && lastTwo <= 10 ? 3
                       : lastTwo >= 11                 ? 4
                                                       : 5;
            break;
        }
        case LanguageType::Chinese:
        case LanguageType::Indonesia:
            break;
    }
    const std::vector<std::string_view> forms = CountForms(text);
    const std::string number = std::to_string(n);
    // With two forms, category 4 falls back to index 1. number keeps the minus sign that the
    // choice of form ignored.
    return FormatText(forms[std::min(category, forms.size() - 1)], {number});
}

std::string ReplaceLineMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // compare shortens its range at the end of text, so a single last "h" is copied. Pairs are
        // taken from the left: "hhh" becomes a line break and "h".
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
            // The loop's ++i adds the last step, so the scan goes on right after the closing
            // brace.
            i += length - 1;
        }
    }
    return indexes;
}

}  // namespace core
