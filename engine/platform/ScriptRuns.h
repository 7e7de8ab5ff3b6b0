// Splits a line of text into runs that one font can draw in one direction, in the
// order they appear on screen. The game's texts mix scripts: digits, "$" and
// Latin names inside Arabic or Chinese sentences. Arabic runs go right to left
// (the font shapes them); everything else goes left to right. In a right-to-left
// paragraph (its first letter is Arabic) the runs are laid out from the right, so
// their order reverses, while a stretch of left-to-right runs ("$1.2Mil") keeps
// its own order.
//
// A number keeps its sign, separators, marks and unit letters ("+10%", "$1.23",
// "#1", "12:30", "+2x", "1.2Mil") as one left-to-right piece. Spaces and punctuation take the
// direction on both sides of them when it agrees, else the paragraph's; a number after Arabic
// counts as right to left here, so the brackets of "label +10% (+0%)" stay Arabic and are mirrored.
// Paired brackets always take one direction together. The caller passes a whole line (colour tags
// removed): tags change colour, not direction.
//
// This is the two-level case of the Unicode bidirectional algorithm, which is all
// these texts need; no embedding controls are read. Left-to-right paragraphs
// treat every number as left to right, as they always have.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script { Latin, Arabic, Cjk };

struct ScriptRun {
    std::size_t begin = 0;  // byte offsets into the line, [begin, end)
    std::size_t end = 0;
    Script script = Script::Latin;
    bool rightToLeft = false;
};

// Whether the paragraph reads right to left: its first letter (digits and "$"
// do not count) is Arabic.
bool IsRightToLeft(std::string_view utf8);

// Set while the player's language reads right to left: then every paragraph does,
// whatever its first letter (a "$1.2Mil" counter too), so left-aligned texts move
// to the right. Main thread only; texts drawn after the change follow it.
void SetRightToLeftInterface(bool rightToLeft);
bool IsRightToLeftInterface();
// IsRightToLeftInterface() or IsRightToLeft(utf8): the direction a text is drawn in.
bool ReadsRightToLeft(std::string_view utf8);

// The runs of one line in visual order, left to right. rightToLeftParagraph is
// usually IsRightToLeft of the whole text (not just this line), so every line of
// a paragraph agrees.
std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8, bool rightToLeftParagraph);

// The code points of utf8 in reverse order. A right-to-left run of Latin marks
// ("<", "?!") is drawn reversed this way rather than shaped right to left, which
// would mirror the arrows on the game's buttons.
std::string ReverseCodePoints(std::string_view utf8);

// What a left-to-right font draws for a right-to-left run of Latin marks: the code
// points reversed and paired brackets "()[]{}" mirrored, so "(" opens on the right.
// Other marks are not mirrored ("<" stays the arrow it is on a button).
std::string ReverseForRightToLeft(std::string_view utf8);

// Decodes the code point at offset (advancing it); bad bytes give U+FFFD, one byte each.
char32_t NextCodePoint(std::string_view utf8, std::size_t& offset);

}  // namespace engine
