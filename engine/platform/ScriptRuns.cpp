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
        // Full-width punctuation ("：", "（") reads with its neighbours, like ASCII
        // punctuation; full-width digits and letters are strong.
        const bool letter = (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                            c >= 0x20000 || (c >= 0xFF10 && c <= 0xFF19) ||
                            (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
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

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Marks that belong to a number beside them: "$5", "10%", "#1".
bool IsNumberTerminator(char32_t c) {
    return c == '%' || c == '$' || c == '#';
}

// Marks that belong to a number only with digits on both sides: "1.23", "1,000", "12:30", "1/5".
bool IsNumberSeparator(char32_t c) {
    return c == '.' || c == ',' || c == ':' || c == '+' || c == '-' || c == '/';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSign(char32_t c) {
    return c == '+' || c == '-';
}

// The bracket a right-to-left run draws in place of c, or 0 for no bracket.
char32_t MirroredBracket(char32_t c) {
    switch (c) {
        case '(':
            return ')';
        case ')':
            return '(';
        case '[':
            return ']';
        case ']':
            return '[';
        case '{':
            return '}';
        case '}':
            return '{';
        default:
            return 0;
    }
}

bool IsOpeningBracket(char32_t c) {
    return c == '(' || c == '[' || c == '{';
}

// Marks the European numbers of a line: digits with their separators, signs and
// currency or percent marks, which stay one left-to-right piece in any paragraph
// ("+10%" must not come apart into "10%+" inside Arabic).
std::vector<bool> FindNumbers(const std::vector<Char>& chars) {
    const std::size_t n = chars.size();
    std::vector<bool> number(n, false);
    for (std::size_t i = 0; i < n; ++i) number[i] = IsDigit(chars[i].code);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (IsNumberSeparator(chars[i].code) && IsDigit(chars[i - 1].code) &&
            IsDigit(chars[i + 1].code))
            number[i] = true;
    }
    // Terminators spread outwards from the number, then one sign may lead it.
    for (std::size_t i = 1; i < n; ++i) {
        if (number[i - 1] && IsNumberTerminator(chars[i].code)) number[i] = true;
    }
    for (std::size_t i = n; i-- > 1;) {
        if (number[i] && IsNumberTerminator(chars[i - 1].code)) number[i - 1] = true;
    }
    // Letters written onto the digits are the number's unit: "2x", "1h", "1.2Mil".
    // As Latin letters they would turn what follows left to right, and "+1h (+0h)"
    // would read from the wrong end in an Arabic line.
    for (std::size_t i = 1; i < n; ++i) {
        const bool afterDigits =
            IsDigit(chars[i - 1].code) || (number[i - 1] && IsAsciiLetter(chars[i - 1].code));
        if (afterDigits && IsAsciiLetter(chars[i].code)) number[i] = true;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (IsSign(chars[i].code) && number[i + 1] && !number[i]) number[i] = true;
    }
    return number;
}

enum class Kind { Left, Right, Number, Neutral };

// How each character acts when the neutrals around it are resolved: numbers act as
// right-to-left after Arabic (so the brackets and spaces between two numbers in an
// Arabic sentence stay Arabic), and as left-to-right after Latin or in a
// left-to-right paragraph.
std::vector<bool> ResolveDirections(const std::vector<Char>& chars, bool rtlParagraph) {
    const std::size_t n = chars.size();
    const std::vector<bool> number = FindNumbers(chars);
    std::vector<Kind> kind(n, Kind::Neutral);
    std::vector<bool> rtl(n, rtlParagraph);
    std::vector<bool> fixed(n, false);  // strong, a number, or a resolved bracket
    bool lastStrongRight = rtlParagraph;
    for (std::size_t i = 0; i < n; ++i) {
        if (number[i]) {
            kind[i] = Kind::Number;
            rtl[i] = rtlParagraph && lastStrongRight;  // the direction it acts with
            fixed[i] = true;
        } else if (chars[i].strength != Strength::Neutral) {
            kind[i] = chars[i].strength == Strength::Right ? Kind::Right : Kind::Left;
            rtl[i] = kind[i] == Kind::Right;
            lastStrongRight = rtl[i];
            fixed[i] = true;
        }
    }
    // Paired brackets take one direction together: the paragraph's when their
    // contents have any of it, else their contents' when the text before agrees.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i].code;
        if (IsOpeningBracket(c)) {
            open.push_back(i);
            continue;
        }
        if (MirroredBracket(c) == 0) continue;
        // Closing: match the nearest opener of its kind, dropping unmatched ones between.
        std::size_t k = open.size();
        while (k > 0 && MirroredBracket(chars[open[k - 1]].code) != c) --k;
        if (k == 0) continue;
        const std::size_t first = open[k - 1];
        open.resize(k - 1);
        bool withParagraph = false;
        bool against = false;
        for (std::size_t j = first + 1; j < i; ++j) {
            if (!fixed[j]) continue;
            (rtl[j] == rtlParagraph ? withParagraph : against) = true;
        }
        if (!withParagraph && !against) continue;  // left to the spaces' rule below
        bool direction = rtlParagraph;
        if (!withParagraph) {
            bool before = rtlParagraph;
            for (std::size_t j = first; j-- > 0;) {
                if (fixed[j]) {
                    before = rtl[j];
                    break;
                }
            }
            if (before != rtlParagraph) direction = before;
        }
        rtl[first] = rtl[i] = direction;
        fixed[first] = fixed[i] = true;
    }
    // Other neutrals: the direction on both sides when they agree, else the paragraph's.
    for (std::size_t i = 0; i < n;) {
        if (fixed[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < n && !fixed[j]) ++j;
        const bool before = i > 0 ? rtl[i - 1] : rtlParagraph;
        const bool after = j < n ? rtl[j] : rtlParagraph;
        const bool direction = before == after ? before : rtlParagraph;
        for (std::size_t k = i; k < j; ++k) rtl[k] = direction;
        i = j;
    }
    // Numbers are drawn left to right whatever they acted as.
    for (std::size_t i = 0; i < n; ++i) {
        if (kind[i] == Kind::Number) rtl[i] = false;
    }
    return rtl;
}

}  // namespace

std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8, bool rtlParagraph) {
    std::vector<Char> chars;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t begin = i;
        const char32_t c = NextCodePoint(utf8, i);
        chars.push_back(Classify(c, begin, i));
    }
    const std::vector<bool> rtl = ResolveDirections(chars, rtlParagraph);
    for (std::size_t k = 0; k < chars.size(); ++k) {
        // A space or mark inside Arabic is drawn by the Arabic font, so the run
        // stays whole and its letters keep joining across it.
        if (rtl[k] && chars[k].script == Script::Latin && chars[k].strength == Strength::Neutral &&
            IsArabicFontMark(chars[k].code))
            chars[k].script = Script::Arabic;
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

std::string ReverseForRightToLeft(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const std::string reversed = ReverseCodePoints(utf8);
    for (const char c : reversed) {
        const char32_t mirror = MirroredBracket(static_cast<unsigned char>(c));
        out.push_back(mirror != 0 ? static_cast<char>(mirror) : c);
    }
    return out;
}

}  // namespace engine
