// Tunes are read note by note, and a slip in one names its bar instead of shifting
// the rest of the song.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/audio-synth/music/Pitch.h"
#include "tools/audio-synth/music/Score.h"

namespace synth {
namespace {

// The numbers follow 12 x (octave + 1) plus the semitones above C: F#5 is 12 x 6 + 6 = 78 and Bb3
// is 12 x 4 + 10 = 58. A4 is the tuning reference at 440 Hz.
TEST(Pitch, NamesMapToMidiNumbers) {
    EXPECT_EQ(ParseNote("A4"), 69);
    EXPECT_EQ(ParseNote("C4"), 60);
    EXPECT_EQ(ParseNote("F#5"), 78);
    EXPECT_EQ(ParseNote("Bb3"), 58);
    EXPECT_NEAR(NoteHz("A4"), 440.0, 1e-9);
    // The refused names cover an empty string, a letter outside A to G, a missing octave, a
    // two-digit octave, a lower-case letter and trailing characters.
    for (const char* bad : {"", "H4", "C", "C#", "C10", "c4", "C#4x"})
        EXPECT_FALSE(ParseNote(bad).has_value()) << bad;
    EXPECT_THROW(NoteHz("Q1"), std::invalid_argument);
}

TEST(Score, PlacesNotesAndSkipsRests) {
    // The 6 is the bar length in eighths. The first bar holds 2 + 1 + 3; the rest adds no note but
    // still moves time on, so D5 starts at 3 and B4 at 6.
    const auto notes = ParseScore("G4:2 r:1 D5:3 |B4:6", 6);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].midi, 67);
    EXPECT_EQ(notes[1].startEighth, 3);
    EXPECT_EQ(notes[1].lengthEighths, 3);
    EXPECT_EQ(notes[2].startEighth, 6);
}

TEST(Score, RefusesSlipsNamingTheBar) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"G4:2 B4:3 | D5:6", "bar 1: holds 5 eighths"},
        {"G4:6 | D5:4 E5:4", "bar 2: \"E5:4\" runs over the bar line"},
        {"G4:6 | D5:3", "bar 2: holds 3 eighths"},
        {"G4:6 | X5:6", "bar 2: \"X5\" is not a note"},
        {"G4", "has no \":length\""},
        {"G4:0 G4:6", "bad length"},
        {"G4:2x G4:4", "bad length"},
    };
    for (const Case& c : cases) {
        try {
            ParseScore(c.text, 6);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.text << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace synth
