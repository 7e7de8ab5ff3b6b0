/*
 * Parses a tune in one pass over the text, splitting it into tokens at blanks and bar lines. Two
 * counters advance together: one restarts in each bar and checks its length, the other runs
 * through the whole tune and gives the start times. The first error throws, so a caller never
 * receives part of a tune.
 */
#include "tools/audio-synth/music/Score.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/audio-synth/music/Pitch.h"

namespace synth {
namespace {

// The token in double quotes. Built by appending: GCC 12 misreads "literal" + string
// at -O3 and warns of a huge overlapping copy.
std::string Quoted(std::string_view token) {
    std::string quoted(1, '"');
    quoted.append(token);
    quoted += '"';
    return quoted;
}

// Being noreturn, it ends the parse at each check, so the code after a check can rely on what was
// tested.
[[noreturn]] void Fail(int bar, const std::string& what) {
    throw std::invalid_argument("bar " + std::to_string(bar) + ": " + what);
}

}  // namespace

std::vector<ScoreNote> ParseScore(std::string_view text, int eighthsPerBar) {
    std::vector<ScoreNote> notes;
    int bar = 1;
    int inBar = 0;
    int at = 0;
    bool barHasNotes = false;
    std::size_t pos = 0;
    // Runs at each bar line and once more at the end for an unclosed bar. An empty bar, as in
    // "||", fails with 0 eighths.
    auto closeBar = [&] {
        if (inBar != eighthsPerBar)
            Fail(bar, "holds " + std::to_string(inBar) + " eighths, not " +
                          std::to_string(eighthsPerBar));
        ++bar;
        inBar = 0;
        barHasNotes = false;
    };
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t') {
            ++pos;
            continue;
        }
        if (text[pos] == '|') {
            closeBar();
            ++pos;
            continue;
        }
        std::size_t end = pos;
        // A bar line also ends a token, so "G4:2|" needs no space.
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t' &&
               text[end] != '|')
            ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) Fail(bar, Quoted(token) + " has no \":length\"");
        const std::string_view name = token.substr(0, colon);
        const std::string_view lengthText = token.substr(colon + 1);
        int length = 0;
        const auto [rest, error] =
            std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
        // from_chars stops at the first character it cannot use, so comparing rest with the end
        // refuses "2x" and "2:1". Zero and negative lengths parse but are refused here.
        if (error != std::errc() || rest != lengthText.data() + lengthText.size() || length <= 0)
            Fail(bar, Quoted(token) + " has a bad length");
        if (inBar + length > eighthsPerBar) Fail(bar, Quoted(token) + " runs over the bar line");
        // A rest yields no note but still advances both counters. With six eighths per bar, "D5:3
        // r:3" as the second bar gives one note at 6, and a third bar starts at 12.
        if (name != "r") {
            const std::optional<int> midi = ParseNote(name);
            if (!midi) Fail(bar, Quoted(name) + " is not a note");
            notes.push_back({*midi, at, length});
        }
        inBar += length;
        at += length;
        // Rests set this too, so a last bar made only of rests is still checked. After a closing
        // bar line it is false, and no empty bar is reported.
        barHasNotes = true;
    }
    // The last bar needs no closing bar line.
    if (barHasNotes) closeBar();
    return notes;
}

}  // namespace synth
