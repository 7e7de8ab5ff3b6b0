// Sample buffers and the few whole-buffer operations every sound needs: mixing one
// sound into another (also around a loop), levels in dBFS, edge fades and stereo
// panning. Samples are floats with full scale at +-1.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

using Samples = std::vector<float>;

// A rendered sound: one channel (mono) or two (left, right) of equal length.
struct Audio {
    int sampleRate = 44100;
    std::vector<Samples> channels;

    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// Whole samples in a duration, rounded to nearest.
std::size_t SamplesFor(double seconds, int sampleRate);

double DbToGain(double decibels);
double GainToDb(double gain);

// Largest absolute sample (0 for an empty buffer).
float Peak(const Samples& samples);

// Adds source x gain into target from offset on; what falls past the end is dropped.
void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain = 1.0f);

// Adds source x gain into a looping target: what falls past the end wraps to the start,
// so a note held over the loop point rings on at the beginning.
void MixWrapped(Samples& target, const Samples& source, std::size_t offset, float gain = 1.0f);

// Equal-power pan of a mono sound into a stereo pair; pan -1 is left, +1 right.
void MixPanned(Samples& left, Samples& right, const Samples& source, std::size_t offset, float gain,
               float pan, bool wrap);

// Raised-cosine fades over the first and last seconds of the buffer, so a sound starts
// and ends on silence with no slope jump that the ear would hear as a click.
void FadeEdges(Samples& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds);

// Scales every channel by one gain so the loudest sample of all sits at peakDbfs.
void NormalizePeak(Audio& audio, double peakDbfs);

// Drops the trailing samples quieter than floorDbfs below the peak, keeping tailSeconds.
void TrimTail(Samples& samples, int sampleRate, double floorDbfs, double tailSeconds);

}  // namespace synth
