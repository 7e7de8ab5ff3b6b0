/*
 * Lays out coloured runs in three steps: SplitPieces cuts them into words, single CJK characters
 * and newline marks, LayoutText hands these in order to a Builder that fills the current line, and
 * a closing loop shifts the lines for their alignment. Builder writes straight into the caller's
 * layout and works on its last line, so a line has to be finished before the next is opened.
 * Breaks are decided from the widths of separate pieces; stored positions come from measuring the
 * merged segments again.
 */
#include "engine/platform/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// Bytes of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Bytes from 0xF8 up fail the test above and land here as 1, so a caller that steps by this
    // length always moves on.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1) return byte(0);
    if (at + length > text.size()) return 0xFFFD;
    // The mask drops the length bits of the lead byte. E4 BD A0 has length 3: 0xE4 & 0x0F is 4,
    // then 4 << 6 | 0x3D is 0x13D, then 0x13D << 6 | 0x20 is 0x4F60.
    char32_t value = byte(0) & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

// Scripts written without spaces between words: a line may break after any of them.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Piece {
    std::string_view text;  // a word with its trailing spaces, or one CJK character
    std::size_t run = 0;
    bool newline = false;
};

// The pieces are views, so the text of the runs must outlive them. "to be" gives "to " and "be".
void SplitPieces(const std::vector<richtext::Run>& runs, std::vector<Piece>& out) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        std::size_t start = 0;
        std::size_t i = 0;
        bool inSpaces = false;
        const auto flush = [&](std::size_t end) {
            if (end > start) out.push_back({text.substr(start, end - start), r, false});
            start = end;
        };
        while (i < text.size()) {
            const std::size_t length =
                std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const char32_t c = DecodeAt(text, i, length);
            if (c == '\n') {
                flush(i);
                out.push_back({{}, r, true});
                start = i + 1;
                inSpaces = false;
            } else if (c == ' ') {
                inSpaces = true;
            } else {
                if (inSpaces) flush(i);  // a new word starts after the spaces
                inSpaces = false;
                if (BreaksAnywhere(c)) {
                    // The first flush ends a word still open before the character, the second
                    // makes the character a piece. Spaces after it then form a piece of their own.
                    flush(i);
                    flush(i + length);
                }
            }
            i += length;
        }
        flush(text.size());
    }
}

std::string_view TrimTrailingSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

class Builder {
  public:
    Builder(const std::vector<richtext::Run>& runs, const MeasureText& measure, TextLayout& out)
        : runs_(runs), measure_(measure), out_(out) {
        out_.segments.clear();
        out_.lines.clear();
        out_.width = 0.0f;
        // Gives the other methods a line to work on; empty input ends as one empty line of width
        // 0.
        out_.lines.push_back({});
    }

    float LineWidth() const { return lineWidth_; }
    bool LineEmpty() const { return out_.lines.back().segmentCount == 0; }

    void Append(std::string_view text, std::size_t run, float width) {
        TextLine& line = out_.lines.back();
        // lastRun_ survives a line change, so the count is tested too: a new line must open its
        // own segment even within the same run.
        if (line.segmentCount > 0 && lastRun_ == run) {
            out_.segments.back().text.append(text);
        } else {
            TextSegment segment;
            segment.text.assign(text);
            segment.color = runs_[run].color;
            segment.hasColor = runs_[run].hasColor;
            out_.segments.push_back(std::move(segment));
            ++line.segmentCount;
        }
        lastRun_ = run;
        lineWidth_ += width;
    }

    void EndLine() {
        Finish();
        out_.lines.push_back({out_.segments.size(), 0, 0.0f});
        lineWidth_ = 0.0f;
    }

    // Trims the line's trailing spaces and measures its merged segments exactly.
    void Finish() {
        TextLine& line = out_.lines.back();
        float x = 0.0f;
        for (std::size_t i = 0; i < line.segmentCount; ++i) {
            TextSegment& segment = out_.segments[line.firstSegment + i];
            if (i + 1 == line.segmentCount) segment.text.assign(TrimTrailingSpaces(segment.text));
            segment.x = x;
            // Merged text need not be as wide as the sum of its pieces, so lineWidth_ is not used
            // here.
            segment.width = measure_(segment.text);
            x += segment.width;
        }
        line.width = x;
        out_.width = std::max(out_.width, x);
    }

  private:
    const std::vector<richtext::Run>& runs_;
    const MeasureText& measure_;
    TextLayout& out_;
    std::size_t lastRun_ = 0;
    float lineWidth_ = 0.0f;
};

}  // namespace

void LayoutText(const std::vector<richtext::Run>& runs, float maxWidth, TextAlign align,
                const MeasureText& measure, TextLayout& out) {
    std::vector<Piece> pieces;
    SplitPieces(runs, pieces);
    Builder builder(runs, measure, out);
    const bool wraps = maxWidth > 0.0f;
    bool afterWrap = false;
    for (const Piece& piece : pieces) {
        if (piece.newline) {
            builder.EndLine();
            afterWrap = false;
            continue;
        }
        std::string_view text = piece.text;
        // A wrapped line does not start with spaces left over from the one before.
        if (afterWrap && builder.LineEmpty() && TrimTrailingSpaces(text).empty()) continue;
        // Trailing spaces do not count against the limit: with 60 used, maxWidth 100 and a word 38
        // wide, or 45 with its space, the word still fits.
        const float visible = measure(TrimTrailingSpaces(text));
        if (wraps && !builder.LineEmpty() && builder.LineWidth() + visible > maxWidth) {
            builder.EndLine();
            afterWrap = true;
        }
        if (wraps && visible > maxWidth) {
            // Longer than a whole line: cut it between characters.
            while (!text.empty()) {
                std::size_t cut = 0;
                std::size_t next = 0;
                while (next < text.size()) {
                    const std::size_t length = std::min(
                        SequenceLength(static_cast<unsigned char>(text[next])), text.size() - next);
                    // The first character is taken whatever its width, so the loop ends even when
                    // maxWidth is narrower than one character. With characters 10 wide and
                    // maxWidth 35, a seven-letter word splits into 3, 3 and 1.
                    if (cut > 0 && measure(text.substr(0, next + length)) > maxWidth) break;
                    next += length;
                    cut = next;
                }
                builder.Append(text.substr(0, cut), piece.run, measure(text.substr(0, cut)));
                text.remove_prefix(cut);
                if (!text.empty()) builder.EndLine();
            }
            afterWrap = false;
            continue;
        }
        builder.Append(text, piece.run, measure(text));
        afterWrap = false;
    }
    // EndLine finishes a line when another follows, so the last one is finished here; out.width is
    // final from now on.
    builder.Finish();
    const float share = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
    for (const TextLine& line : out.lines) {
        const float offset = (out.width - line.width) * share;
        for (std::size_t i = 0; i < line.segmentCount; ++i)
            out.segments[line.firstSegment + i].x += offset;
    }
}

}  // namespace engine
