// The tune, its chords and the arrangement: four eight-bar sections, A A B A.
//   A1  marimba melody over ukulele, bass and a light drum
//   A2  the concertina takes the tune; the shaker comes in
//   B   the concertina on the second tune, the marimba answering with chord tones
//   A3  concertina with the marimba an octave above, then back round to A1
#include "tools/audio-synth/music/Song.h"

#include <array>
#include <string_view>

#include "tools/audio-synth/dsp/Filter.h"
#include "tools/audio-synth/dsp/Oscillator.h"
#include "tools/audio-synth/dsp/Random.h"
#include "tools/audio-synth/dsp/Reverb.h"
#include "tools/audio-synth/music/Band.h"
#include "tools/audio-synth/music/Score.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {
namespace {

constexpr std::string_view kTuneA =
    "G4:2 B4:1 D5:2 B4:1 | D5:2 E5:1 D5:2 B4:1 | C5:2 E5:1 G5:2 E5:1 | D5:3 A4:3 |"
    "G4:2 B4:1 D5:2 G5:1 | E5:2 D5:1 B4:2 G4:1 | E5:2 C5:1 A4:2 F#4:1 | G4:6 |";
constexpr std::string_view kTuneB =
    "B4:2 E5:1 E5:2 F#5:1 | G5:2 E5:1 C5:3 | B4:2 D5:1 G5:2 D5:1 | A4:2 B4:1 C5:2 A4:1 |"
    "B4:2 E5:1 G5:2 E5:1 | E5:2 C5:1 G4:3 | A4:2 C5:1 D5:2 F#4:1 | G4:3 r:3 |";

// Chords per half bar (the first and second dotted crotchet).
using Bar = std::array<std::string_view, 2>;
constexpr std::array<Bar, 8> kChordsA{{{"G", "G"},
                                       {"G", "G"},
                                       {"C", "C"},
                                       {"D", "D"},
                                       {"G", "G"},
                                       {"Em", "Em"},
                                       {"C", "D"},
                                       {"G", "G"}}};
constexpr std::array<Bar, 8> kChordsB{{{"Em", "Em"},
                                       {"C", "C"},
                                       {"G", "G"},
                                       {"D", "D"},
                                       {"Em", "Em"},
                                       {"C", "C"},
                                       {"Am", "D"},
                                       {"G", "G"}}};

enum class Section { A1, A2, B, A3 };

struct Stage {
    Samples left;
    Samples right;
    Random random{2024};

    explicit Stage(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    // Places a note at an eighth-note position, nudged by up to nudgeSeconds either way
    // as a player would; notes past the end wrap round to the start.
    void Play(const Samples& note, double eighth, float gain, float pan,
              double nudgeSeconds = 0.0) {
        const double nudge = nudgeSeconds > 0.0 ? random.Range(-nudgeSeconds, nudgeSeconds) : 0.0;
        const double at = eighth * kEighthSamples + nudge * kMusicRate;
        const double frames = static_cast<double>(left.size());
        const double wrapped = at < 0.0 ? at + frames : at;
        MixPanned(left, right, note, static_cast<std::size_t>(wrapped), gain, pan, true);
    }
};

constexpr double kEighthSeconds = static_cast<double>(kEighthSamples) / kMusicRate;

Section SectionOf(int bar) {
    return static_cast<Section>(bar / 8);
}

const Bar& ChordsOf(int bar) {
    return SectionOf(bar) == Section::B ? kChordsB[bar % 8] : kChordsA[bar % 8];
}

void PlayRhythm(Stage& stage) {
    // Ukulele: down on 1, up on 3, down on 4, up on 6 of each 6/8 bar.
    struct Stroke {
        int eighth;
        bool down;
        float gain;
    };
    constexpr std::array<Stroke, 4> kStrokes{
        {{0, true, 1.0f}, {2, false, 0.55f}, {3, true, 0.8f}, {5, false, 0.6f}}};
    constexpr std::array<float, 6> kShakerAccents{0.9f, 0.45f, 0.55f, 0.8f, 0.45f, 0.55f};
    for (int bar = 0; bar < kBars; ++bar) {
        const Section section = SectionOf(bar);
        const int base = bar * kEighthsPerBar;
        const Bar& chords = ChordsOf(bar);
        for (std::size_t s = 0; s < kStrokes.size(); ++s) {
            const Stroke& stroke = kStrokes[s];
            const int next = s + 1 < kStrokes.size() ? kStrokes[s + 1].eighth : kEighthsPerBar;
            const ChordShape& shape = UkuleleChord(chords[stroke.eighth / 3]);
            const double hold = (next - stroke.eighth) * kEighthSeconds;
            stage.Play(Strum(shape, stroke.down, hold, kMusicRate, stage.random),
                       base + stroke.eighth, 0.36f * stroke.gain, -0.3f, 0.004);
        }
        // Bass: the root on each half bar; a fifth on the second half when the chord stays.
        for (int half = 0; half < 2; ++half) {
            int note = BassRoot(chords[half]);
            if (half == 1 && chords[0] == chords[1]) note += 7;
            stage.Play(BassNote(MidiToHz(note), 2.4 * kEighthSeconds, kMusicRate), base + 3 * half,
                       0.26f, 0.0f, 0.002);
        }
        // Drum: always on 1; on 4 too once the band is in.
        stage.Play(DrumHit(kMusicRate, stage.random), base, section == Section::A1 ? 0.22f : 0.3f,
                   0.0f);
        if (section != Section::A1)
            stage.Play(DrumHit(kMusicRate, stage.random), base + 3, 0.2f, 0.0f, 0.003);
        if (section != Section::A1) {
            const float level = section == Section::B ? 0.07f : 0.055f;
            for (int e = 0; e < kEighthsPerBar; ++e)
                stage.Play(ShakerHit(kMusicRate, stage.random), base + e,
                           level * kShakerAccents[static_cast<std::size_t>(e)], 0.5f, 0.005);
        }
    }
}

void PlayTune(Stage& stage, std::string_view tune, int firstBar, Section section) {
    const int start = firstBar * kEighthsPerBar;
    for (const ScoreNote& note : ParseScore(tune, kEighthsPerBar)) {
        const double hz = MidiToHz(note.midi);
        const double at = start + note.startEighth;
        const double length = note.lengthEighths * kEighthSeconds;
        if (section == Section::A1) {
            stage.Play(Marimba(hz, length + 0.4, kMusicRate), at, 0.42f, 0.3f, 0.003);
            continue;
        }
        const Adsr bellows{0.03, 0.25, 0.8, 0.09};
        stage.Play(Reed(hz, length - 0.05, kMusicRate, bellows), at, 0.3f, 0.1f, 0.004);
        if (section == Section::A3)
            stage.Play(Marimba(hz * 2.0, length + 0.3, kMusicRate), at, 0.18f, 0.4f, 0.003);
    }
}

// In B the marimba answers the tune on the off-beats with the chord's upper notes.
void PlayCounter(Stage& stage, int firstBar) {
    for (int bar = firstBar; bar < firstBar + 8; ++bar) {
        const Bar& chords = ChordsOf(bar);
        for (int e : {1, 2, 4, 5}) {
            const ChordShape& shape = UkuleleChord(chords[static_cast<std::size_t>(e / 3)]);
            const int note = shape[e % 3 == 1 ? 2 : 3] + 12;
            stage.Play(Marimba(MidiToHz(note), 0.5, kMusicRate), bar * kEighthsPerBar + e, 0.13f,
                       0.45f, 0.003);
        }
    }
}

// Runs a stateful effect over a looping buffer twice and keeps the second pass, so the
// effect's state at the start is what the end of the loop left in it.
template <typename Effect>
void ProcessLooped(Samples& left, Samples& right, Effect&& effect) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        float l = left[i];
        float r = right[i];
        effect(l, r);
    }
    for (std::size_t i = 0; i < left.size(); ++i) effect(left[i], right[i]);
}

}  // namespace

Audio RenderSong() {
    Stage stage(static_cast<std::size_t>(kBars) * kEighthsPerBar * kEighthSamples);
    PlayRhythm(stage);
    PlayTune(stage, kTuneA, 0, Section::A1);
    PlayTune(stage, kTuneA, 8, Section::A2);
    PlayTune(stage, kTuneB, 16, Section::B);
    PlayCounter(stage, 16);
    PlayTune(stage, kTuneA, 24, Section::A3);

    Reverb room({0.7, 0.45, 0.16, 1.0, 0.9}, kMusicRate);
    ProcessLooped(stage.left, stage.right, [&](float& l, float& r) {
        const float dryLeft = l;
        const float dryRight = r;
        room.Process(dryLeft, dryRight, l, r);
    });
    // Cut rumble below the bass and soften the very top.
    std::array<Biquad, 2> lowCut;
    std::array<Biquad, 2> highCut;
    for (Biquad& filter : lowCut) filter.SetHighPass(35.0, 0.707, kMusicRate);
    for (Biquad& filter : highCut) filter.SetLowPass(8000.0, 0.707, kMusicRate);
    ProcessLooped(stage.left, stage.right, [&](float& l, float& r) {
        l = highCut[0].Process(lowCut[0].Process(l));
        r = highCut[1].Process(lowCut[1].Process(r));
    });

    Audio audio;
    audio.sampleRate = kMusicRate;
    audio.channels.push_back(std::move(stage.left));
    audio.channels.push_back(std::move(stage.right));
    NormalizePeak(audio, kMusicPeakDbfs);
    return audio;
}

}  // namespace synth
