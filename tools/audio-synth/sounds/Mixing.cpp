/*
 * Turns separately rendered notes into one finished mono clip. Callers size a silent buffer with
 * Blank, add notes with Put, usually pass the result through InRoom, and end with FinishEffect,
 * which takes the buffer over and sets the level last.
 */
#include "tools/audio-synth/sounds/Mixing.h"

#include <algorithm>

#include "tools/audio-synth/dsp/Filter.h"

namespace synth {

Samples Blank(double seconds) {
    return Samples(SamplesFor(seconds, kEffectRate), 0.0f);
}

void Put(Samples& mix, const Samples& note, double atSeconds, double gain) {
    MixInto(mix, note, SamplesFor(atSeconds, kEffectRate), static_cast<float>(gain));
}

Samples InRoom(const Samples& dry, const RoomSettings& room) {
    Reverb reverb(room, kEffectRate);
    Samples out(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        reverb.Process(dry[i], dry[i], left, right);
        out[i] = 0.5f * (left + right);
    }
    return out;
}

Audio FinishEffect(Samples mix, double fadeInSeconds) {
    Biquad first;
    Biquad second;
    // The two Q values make the pair a fourth-order Butterworth high pass, steeper than one
    // Biquad.
    first.SetHighPass(90.0, 0.54, kEffectRate);
    second.SetHighPass(90.0, 1.31, kEffectRate);
    Biquad top;
    top.SetLowPass(7500.0, 0.707, kEffectRate);
    for (float& s : mix) s = top.Process(second.Process(first.Process(s)));
    // Trimming follows the filters and precedes the fade, so the release lands on the end that is
    // kept.
    TrimTail(mix, kEffectRate, -60.0, 0.02);
    const double seconds = static_cast<double>(mix.size()) / kEffectRate;
    FadeEdges(mix, kEffectRate, fadeInSeconds, std::max(0.025, seconds * 0.08));
    Audio audio;
    audio.sampleRate = kEffectRate;
    audio.channels.push_back(std::move(mix));
    NormalizePeak(audio, kEffectPeakDbfs);
    return audio;
}

}  // namespace synth
