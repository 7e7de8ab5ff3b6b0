// Note names ("C4", "F#5", "Bb3") to MIDI numbers and hertz, so scores and effects
// read like music rather than like frequency tables. A4 = 440 Hz; C4 is middle C.
#pragma once

#include <optional>
#include <string_view>

namespace synth {

// The MIDI number of a note name, or nothing when the name is not a note.
std::optional<int> ParseNote(std::string_view name);

// Frequency of a note name that must be valid (it is a literal in our own code);
// throws std::invalid_argument naming the bad note otherwise.
double NoteHz(std::string_view name);

}  // namespace synth
