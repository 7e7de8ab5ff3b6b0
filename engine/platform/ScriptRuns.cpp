#include "engine/platform/ScriptRuns.h"

#include <algorithm>

namespace engine {
namespace {

enum class Strength { Left, Right, Neutral };

struct Char {
    std::size_t begin;
    std::size_t end;
    Script script;
    Strength strength;
    char32_t code;
};

// The ASCII marks the Arabic font draws itself; others stay with the Latin font.
bool IsArabicFontMark(char32_t c) {
    return c == ' ' || c == '!' || c == ',' || c == '-' || c == '.' || c == ':';
}

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
           (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FA1F);  // extension planes
}

// Arabic digits and punctuation are drawn by the Arabic font but do not turn a
// paragraph right to left on their own.
bool IsArabicNeutral(char32_t c) {
    return (c >= 0x0660 && c <= 0x066D) || c == 0x060C || c == 0x061B || c == 0x061F;
}

Char Classify(char32_t c, std::size_t begin, std::size_t end) {
    if (IsArabic(c)) {
        return {begin, end, Script::Arabic,
                IsArabicNeutral(c) ? Strength::Neutral : Strength::Right, c};
    }
    if (IsCjk(c)) {
        // Full-width punctuation reads with its neighbours, like ASCII punctuation.
        const bool letter = (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                            c >= 0x20000 || (c >= 0xFF10 && c <= 0xFF5A);
        return {begin, end, Script::Cjk, letter ? Strength::Left : Strength::Neutral, c};
    }
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                               (c >= 'a' && c <= 'z') || c == '$' || c == '%' ||
                               (c >= 0x00C0 && c <= 0x024F) || (c >= 0x0370 && c <= 0x052F);
    return {begin, end, Script::Latin, letterOrDigit ? Strength::Left : Strength::Neutral, c};
}

bool rightToLeftInterface = false;

}  // namespace

void SetRightToLeftInterface(bool rightToLeft) {
    rightToLeftInterface = rightToLeft;
}

bool IsRightToLeftInterface() {
    return rightToLeftInterface;
}

bool ReadsRightToLeft(std::string_view utf8) {
    return rightToLeftInterface || IsRightToLeft(utf8);
}

char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07u;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

std::string ReverseCodePoints(std::string_view utf8) {
    std::string out(utf8.size(), '\0');
    std::size_t write = utf8.size();
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t begin = i;
        NextCodePoint(utf8, i);
        write -= i - begin;
        out.replace(write, i - begin, utf8.substr(begin, i - begin));
    }
    return out;
}

bool IsRightToLeft(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t begin = i;
        const char32_t code = NextCodePoint(utf8, i);
        // Digits and currency marks are weak: "100 سمكة" is an Arabic sentence.
        if ((code >= '0' && code <= '9') || code == '$' || code == '%') continue;
        const Char c = Classify(code, begin, i);
        if (c.strength == Strength::Right) return true;
        if (c.strength == Strength::Left) return false;
    }
    return false;
}

std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8, bool rtlParagraph) {
    std::vector<Char> chars;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t begin = i;
        const char32_t c = NextCodePoint(utf8, i);
        chars.push_back(Classify(c, begin, i));
    }
    // Resolve each neutral's direction from the strong letters around it.
    std::vector<bool> rtl(chars.size(), rtlParagraph);
    for (std::size_t i = 0; i < chars.size();) {
        if (chars[i].strength != Strength::Neutral) {
            rtl[i] = chars[i].strength == Strength::Right;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < chars.size() && chars[j].strength == Strength::Neutral) ++j;
        const bool before = i > 0 ? chars[i - 1].strength == Strength::Right : rtlParagraph;
        const bool after = j < chars.size() ? chars[j].strength == Strength::Right : rtlParagraph;
        const bool direction = before == after ? before : rtlParagraph;
        for (std::size_t k = i; k < j; ++k) {
            rtl[k] = direction;
            // A space or mark inside Arabic is drawn by the Arabic font, so the
            // run stays whole and its letters keep joining across it.
            if (direction && chars[k].script == Script::Latin && IsArabicFontMark(chars[k].code))
                chars[k].script = Script::Arabic;
        }
        i = j;
    }
    // Group into runs of one script and one direction, in reading order.
    std::vector<ScriptRun> runs;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (!runs.empty() && runs.back().script == chars[i].script &&
            runs.back().rightToLeft == rtl[i]) {
            runs.back().end = chars[i].end;
        } else {
            runs.push_back({chars[i].begin, chars[i].end, chars[i].script, rtl[i]});
        }
    }
    // Visual order. A right-to-left paragraph: the whole line reversed, then each
    // left-to-right stretch turned back. A left-to-right one: each right-to-left
    // stretch reversed.
    const auto reverseStretches = [&runs](bool direction) {
        for (std::size_t i = 0; i < runs.size();) {
            if (runs[i].rightToLeft != direction) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runs[j].rightToLeft == direction) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    };
    if (rtlParagraph) {
        std::reverse(runs.begin(), runs.end());
        reverseStretches(false);
    } else {
        reverseStretches(true);
    }
    return runs;
}

}  // namespace engine
