/*
 * Turns a note name into a MIDI number by strict parsing, and into hertz by way of that number.
 */
#include "tools/audio-synth/music/Pitch.h"

#include <stdexcept>
#include <string>

#include "tools/audio-synth/dsp/Oscillator.h"

namespace synth {

std::optional<int> ParseNote(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    // Semitones count from C. F#5 gives 5 + 1 = 6 and 12 * 6 + 6 = 78. Cb4 goes to -1 and so lands
    // on 59, the same as B3.
    int semitone = kSteps[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit, 0 to 8, must remain. The length test comes first, so "C#" is
    // refused before name[2] is read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    const int octave = name[at] - '0';
    return 12 * (octave + 1) + semitone;
}

double NoteHz(std::string_view name) {
    const std::optional<int> midi = ParseNote(name);
    if (!midi) throw std::invalid_argument("not a note name: \"" + std::string(name) + "\"");
    return MidiToHz(*midi);
}

}  // namespace synth
