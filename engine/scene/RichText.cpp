/*
 * Splits text with colour tags into visible text and tags, and builds coloured runs, plain text,
 * lengths and prefixes from that. Walk is the one scanner: it asks ReadTag at each '<' and reports
 * pieces to a small visitor, and each public markup function brings its own visitor, so all of
 * them agree on what is a tag and what is text. Malformed tags are kept as visible text, not
 * reported as errors. Lengths count UTF-8 code points, not bytes.
 */
#include "engine/scene/RichText.h"

#include <array>
#include <cstdint>

namespace engine::richtext {
namespace {

constexpr std::string_view kCloseTag = "</color>";

// Changes ASCII letters only and ignores the locale, so bytes of multi-byte characters pass
// through as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx; any other byte, plain ASCII included,
// starts a code point.
bool IsLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}

// Returns -1 for a character that is not a hex digit, which callers must check before doing
// arithmetic with it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Each value is packed as red, green, blue from the high byte down. A new entry needs a larger
// array size, or the code does not compile.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
}};

// Expects 0 to 255 and maps it to 0 to 1.
float Channel(std::uint32_t value) {
    return static_cast<float>(value) / 255.0f;
}

enum class TagKind { None, Open, Close };

struct Tag {
    TagKind kind = TagKind::None;
    std::size_t length = 0;  // bytes of the tag in the markup
    Color color;
};

// Reads a colour tag at `pos` (which holds '<'). `depth` is how many tags are open:
// a closing tag with nothing to close is text.
Tag ReadTag(std::string_view markup, std::size_t pos, int depth) {
    const std::string_view rest = markup.substr(pos);
    if (depth > 0 && rest.size() >= kCloseTag.size() &&
        EqualsNoCase(rest.substr(0, kCloseTag.size()), kCloseTag)) {
        return {TagKind::Close, kCloseTag.size(), {}};
    }
    constexpr std::string_view kOpen = "<color=";
    // Returning an empty Tag means kind None, which tells Walk to treat the '<' as text.
    if (rest.size() < kOpen.size() || !EqualsNoCase(rest.substr(0, kOpen.size()), kOpen)) return {};
    // The value ends at '>'. Meeting another '<' or a line break first means the tag was never
    // finished, so a stray opening cannot swallow the text after it.
    std::size_t end = kOpen.size();
    while (end < rest.size() && rest[end] != '>' && rest[end] != '<' && rest[end] != '\n') ++end;
    if (end >= rest.size() || rest[end] != '>') return {};
    std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
    // Only a matching pair of quotes is removed; a single or mixed quote stays in the value and
    // makes ParseColor reject it.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // The length includes the '>'. For the unquoted value red, the opening takes bytes 0 to 6, the
    // value 7 to 9 and '>' is at 10, so the length is 11.
    Tag tag{TagKind::Open, end + 1, {}};
    if (!ParseColor(value, tag.color)) return {};
    return tag;
}

// Walks the markup in reading order. The visitor gets OnText(chunk) for visible
// bytes and OnOpen(color, raw) / OnClose(raw) for tags; each returns false to stop.
template <class Visitor>
void Walk(std::string_view markup, Visitor& visitor) {
    // Counts open tags so that ReadTag accepts a closing tag only when there is one to close. Tags
    // still open at the end are not reported.
    int depth = 0;
    std::size_t textStart = 0;
    std::size_t pos = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        const Tag tag = ReadTag(markup, pos, depth);
        if (tag.kind == TagKind::None) {
            ++pos;  // a '<' that starts no tag is text
            continue;
        }
        // Text is handed over only when a real tag or the end is reached, so a lone '<' stays
        // inside its chunk. Chunks are never empty, and two adjacent tags give no OnText between
        // them.
        if (pos > textStart && !visitor.OnText(markup.substr(textStart, pos - textStart))) return;
        const std::string_view raw = markup.substr(pos, tag.length);
        if (tag.kind == TagKind::Open) {
            ++depth;
            if (!visitor.OnOpen(tag.color, raw)) return;
        } else {
            --depth;
            if (!visitor.OnClose(raw)) return;
        }
        pos += tag.length;
        textStart = pos;
    }
    if (markup.size() > textStart) visitor.OnText(markup.substr(textStart));
}

}  // namespace

// Writes to out only on success, so a caller's colour survives a failed parse.
bool ParseColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (!EqualsNoCase(named.name, text)) continue;
            // For orange, 0xFFA500, the shifts give 255, 165 and 0. Named colours are fully
            // opaque.
            out = {Channel((named.rgb >> 16) & 0xFF), Channel((named.rgb >> 8) & 0xFF),
                   Channel(named.rgb & 0xFF), 1.0f};
            return true;
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    // Alpha starts at 1 and is replaced only by the forms with 4 or 8 digits.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const int digit = HexDigit(hex[i]);
            if (digit < 0) return false;
            // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            value = digit * 17;  // "f" means "ff"
        } else {
            const int high = HexDigit(hex[2 * i]);
            const int low = HexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        channels[i] = Channel(static_cast<std::uint32_t>(value));
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if (IsLeadByte(c)) ++count;
    }
    return count;
}

// Cuts only in front of a byte that starts a code point, so no character is split. With a
// one-byte, a two-byte and a one-byte character and a count of 2, the cut falls at byte 3. The
// result is a view into the given text.
std::string_view CodePointPrefix(std::string_view text, std::size_t count) {
    std::size_t taken = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsLeadByte(text[i])) continue;
        if (taken == count) return text.substr(0, i);
        ++taken;
    }
    return text;
}

std::vector<Run> Parse(std::string_view markup) {
    struct Visitor {
        std::vector<Run> runs;
        std::vector<Color> stack;
        bool OnText(std::string_view chunk) {
            const bool hasColor = !stack.empty();
            const Color color = hasColor ? stack.back() : Color{};
            // Neighbouring chunks of equal colour join into one run, for example when a tag
            // repeats the colour already in force.
            if (!runs.empty() && runs.back().hasColor == hasColor &&
                (!hasColor || runs.back().color == color)) {
                runs.back().text.append(chunk);
            } else {
                runs.push_back({std::string(chunk), color, hasColor});
            }
            return true;
        }
        bool OnOpen(Color color, std::string_view) {
            stack.push_back(color);
            return true;
        }
        bool OnClose(std::string_view) {
            // The stack cannot be empty here, because Walk reports a close only while a tag is
            // open. Popping brings back the enclosing tag's colour.
            stack.pop_back();
            return true;
        }
    } visitor;
    Walk(markup, visitor);
    // A member of a local object is not moved on return by itself; without std::move the runs
    // would be copied.
    return std::move(visitor.runs);
}

std::string Strip(std::string_view markup) {
    struct Visitor {
        std::string text;
        bool OnText(std::string_view chunk) {
            text.append(chunk);
            return true;
        }
        bool OnOpen(Color, std::string_view) { return true; }
        bool OnClose(std::string_view) { return true; }
    } visitor;
    Walk(markup, visitor);
    return std::move(visitor.text);
}

std::size_t VisibleLength(std::string_view markup) {
    struct Visitor {
        std::size_t count = 0;
        bool OnText(std::string_view chunk) {
            count += CodePointCount(chunk);
            return true;
        }
        bool OnOpen(Color, std::string_view) { return true; }
        bool OnClose(std::string_view) { return true; }
    } visitor;
    Walk(markup, visitor);
    return visitor.count;
}

std::string VisiblePrefix(std::string_view markup, std::size_t visibleCount) {
    // When everything fits, the markup comes back unchanged, and tags left open in it are not
    // closed.
    if (visibleCount >= VisibleLength(markup)) return std::string(markup);
    struct Visitor {
        std::size_t left = 0;
        int depth = 0;
        std::string out;
        bool OnText(std::string_view chunk) {
            const std::string_view part = CodePointPrefix(chunk, left);
            out.append(part);
            left -= CodePointCount(part);
            // Returning false as soon as the count is used up stops the walk, so tags after the
            // last visible character are not copied.
            return left > 0;
        }
        bool OnOpen(Color, std::string_view raw) {
            out.append(raw);
            ++depth;
            return true;
        }
        bool OnClose(std::string_view raw) {
            out.append(raw);
            --depth;
            return true;
        }
    } visitor;
    visitor.left = visibleCount;
    // With a count of 0 the walk is skipped, since it would copy leading tags before reaching any
    // text.
    if (visibleCount > 0) Walk(markup, visitor);
    // Closes what the cut left open. Take two plain characters, then two in red, and a count of 3:
    // the plain ones, the opening tag and one red character are copied, depth is 1, and one
    // closing tag is added.
    for (int i = 0; i < visitor.depth; ++i) visitor.out.append(kCloseTag);
    return std::move(visitor.out);
}

}  // namespace engine::richtext
