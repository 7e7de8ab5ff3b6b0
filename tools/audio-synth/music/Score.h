// A compact text form for tunes: "G4:2 B4:1 D5:2 B4:1 | D5:3 r:3 |" is a list of
// notes with their lengths in eighth notes ("r" rests), bars split by "|". Every bar
// must add up to the bar length, so a slip in a tune stops the tool with the bar and
// the note named instead of shifting the rest of the song.
#pragma once

#include <string_view>
#include <vector>

namespace synth {

struct ScoreNote {
    int midi = 60;
    int startEighth = 0;  // from the start of the tune
    int lengthEighths = 1;
};

// Parses a tune in bars of eighthsPerBar. Rests are left out of the result. Throws
// std::invalid_argument with the reason and the bar number (from 1) on bad text.
std::vector<ScoreNote> ParseScore(std::string_view text, int eighthsPerBar);

}  // namespace synth
