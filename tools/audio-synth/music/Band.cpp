/*
 * Renders the single notes and hits of the band, and looks up chord shapes and bass roots in one
 * fixed table. Strums layer four plucked strings, the bass filters and shapes two oscillators, and
 * the percussion builds on shared voices. The random generator belongs to the caller and advances
 * with each strum or hit, so the order of calls affects the sound of later ones.
 */
#include "tools/audio-synth/music/Band.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/audio-synth/dsp/Envelope.h"
#include "tools/audio-synth/dsp/Filter.h"
#include "tools/audio-synth/dsp/Oscillator.h"
#include "tools/audio-synth/dsp/Pluck.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {
namespace {

struct NamedChord {
    std::string_view name;
    // Each value is the open string plus its fret: G is 67 60 64 69 plus 0 2 3 2.
    ChordShape strings;  // G, C, E, A strings
    int bassRoot;
};

// G4 C4 E4 A4 tuning: G 0232, C 0003, D 2220, Em 0432, Am 2000.
constexpr std::array<NamedChord, 5> kChords{{
    {"G", {67, 62, 67, 71}, 43},
    {"C", {67, 60, 64, 72}, 48},
    {"D", {69, 62, 66, 69}, 50},
    {"Em", {67, 64, 67, 71}, 40},
    {"Am", {69, 60, 64, 69}, 45},
}};

// Names must match exactly, including case. The reference points into the constant table, so it
// and the shape UkuleleChord returns stay valid for the whole run.
const NamedChord& Find(std::string_view name) {
    for (const NamedChord& chord : kChords)
        if (chord.name == name) return chord;
    throw std::invalid_argument("no ukulele shape for chord \"" + std::string(name) + "\"");
}

}  // namespace

const ChordShape& UkuleleChord(std::string_view name) {
    return Find(name).strings;
}

int BassRoot(std::string_view name) {
    return Find(name).bassRoot;
}

Samples Strum(const ChordShape& chord, bool down, double holdSeconds, int sampleRate,
              Random& random) {
    const double spread = down ? 0.012 : 0.009;
    // Leaves room for the staggered starts and the closing fade: a down strum adds 0.048 + 0.06 =
    // 0.108 s to the hold.
    const double length = holdSeconds + 4.0 * spread + 0.06;
    Samples out(SamplesFor(length, sampleRate), 0.0f);
    for (std::size_t i = 0; i < chord.size(); ++i) {
        const std::size_t string = down ? i : chord.size() - 1 - i;
        // Up strums catch the strings more lightly and brighter.
        const PluckTone tone{down ? 0.38 : 0.5, 1.4, 0.18};
        // The jitter stays below 3 ms, less than either spread, so the strings keep their order.
        // The last string of a down strum starts before 0.039 s.
        const double at = spread * static_cast<double>(i) + random.Range(0.0, 0.003);
        // Shortening the note by its own start makes the strings end together, so they are damped
        // as one. The generator is drawn on for the start, the pluck and then the gain; reordering
        // these changes the rendered sound.
        Samples note = Pluck(MidiToHz(chord[string]), length - at, sampleRate, tone, random);
        // A tiny rise softens the pick; the damping hand stops the ring at the end.
        FadeEdges(note, sampleRate, 0.0015, 0.05);
        const float gain = static_cast<float>((down ? 1.0 : 0.75) * random.Range(0.85, 1.0));
        MixInto(out, note, SamplesFor(at, sampleRate), gain);
    }
    const float peak = Peak(out);
    // A silent strum is left alone, as scaling it would divide by zero.
    if (peak > 0.0f)
        for (float& s : out) s /= peak;
    return out;
}

Samples BassNote(double frequencyHz, double holdSeconds, int sampleRate) {
    const Adsr envelope{0.006, 0.25, 0.55, 0.08};
    // The envelope supplies the length, so the release after the hold fits in the buffer.
    Samples out(SamplesFor(envelope.LengthSeconds(holdSeconds), sampleRate), 0.0f);
    Oscillator body(Wave::Sine);
    Oscillator edge(Wave::Saw, 0.5);
    Biquad dull;
    dull.SetLowPass(550.0, 0.7, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Only the saw passes the low-pass. At 0.3 it adds overtones above the sine, and the sum
        // is scaled to a peak of 1 at the end.
        const float raw = body.Next(frequencyHz, sampleRate) +
                          0.3f * dull.Process(edge.Next(frequencyHz, sampleRate));
        out[i] = raw * static_cast<float>(envelope.At(t, holdSeconds));
    }
    const float peak = Peak(out);
    if (peak > 0.0f)
        for (float& s : out) s /= peak;
    return out;
}

Samples DrumHit(int sampleRate, Random& random) {
    // The thump takes no generator, so with equal sample rates only the quiet skin noise differs
    // from hit to hit.
    Samples out = Thump(115.0, 58.0, 0.13, 0.4, sampleRate);
    NoiseShape skin{900.0, 400.0, 0.8, 0.002, 0.03, 2500.0};
    MixInto(out, SweptNoise(0.1, sampleRate, skin, random), 0, 0.2f);
    return out;
}

Samples ShakerHit(int sampleRate, Random& random) {
    NoiseShape seeds{4200.0, 3800.0, 1.2, 0.006, 0.022, 7000.0};
    return SweptNoise(0.09, sampleRate, seeds, random);
}

}  // namespace synth
