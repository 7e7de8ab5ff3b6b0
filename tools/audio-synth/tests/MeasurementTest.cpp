// The measurements the clip checks rest on do see the faults they are meant to catch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/audio-synth/analysis/ClipStats.h"
#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {
namespace {

Audio Tone(double hz, double seconds, int sampleRate = 44100, double level = 0.5) {
    Audio audio;
    audio.sampleRate = sampleRate;
    Samples samples(SamplesFor(seconds, sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            level * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate));
    audio.channels.push_back(std::move(samples));
    return audio;
}

TEST(ClipStats, ASoftlyFadedToneIsCleanAndAnAbruptOneIsNot) {
    // Starting at a crest: the classic click at the first sample.
    Audio abrupt = Tone(440.0, 0.5);
    for (std::size_t i = 0; i < abrupt.Frames(); ++i)
        abrupt.channels[0][i] = static_cast<float>(
            0.5 * std::cos(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 44100.0));
    Audio soft = abrupt;
    FadeEdges(soft.channels[0], soft.sampleRate, 0.003, 0.03);

    const ClipStats bad = Measure(abrupt);
    const ClipStats good = Measure(soft);
    EXPECT_GT(bad.startLevel, 0.4);
    EXPECT_LT(good.startLevel, 0.01);
    EXPECT_LT(good.endLevel, 0.01);
    EXPECT_NEAR(good.peakDbfs, -6.02, 0.05);
    EXPECT_LT(good.clickRatio, 0.01);
    EXPECT_NEAR(good.centroidHz, 440.0, 120.0);
}

TEST(ClipStats, ADropoutInTheMiddleCountsAsAClick) {
    Audio audio = Tone(440.0, 0.5);
    FadeEdges(audio.channels[0], audio.sampleRate, 0.003, 0.03);
    const double before = Measure(audio).clickRatio;
    for (std::size_t i = 10000; i < 10040; ++i) audio.channels[0][i] = 0.0f;
    EXPECT_LT(before, 0.01);
    EXPECT_GT(Measure(audio).clickRatio, 0.06);
}

TEST(ClipStats, HissAboveSixKilohertzIsPiercing) {
    EXPECT_LT(Measure(Tone(1000.0, 0.3)).topBandShare, 0.01);
    EXPECT_GT(Measure(Tone(9000.0, 0.3)).topBandShare, 0.5);
}

TEST(LoopJoin, WholeCyclesJoinAndAPartCycleJumps) {
    // 441 Hz at 22.05 kHz: exactly 50 samples a cycle, so one second holds whole cycles.
    const LoopJoin seamless = MeasureLoopJoin(Tone(441.0, 1.0, 22050));
    EXPECT_LE(seamless.joinStep, seamless.typicalStep);
    // A pure tone has no transients anywhere, so the seam can only match the rest.
    EXPECT_LT(seamless.joinClickRatio, 1.5);

    // A quarter cycle short: the loop jumps from a crest back to zero.
    Audio cut = Tone(441.0, 1.0, 22050);
    cut.channels[0].resize(cut.channels[0].size() - 12);
    const LoopJoin broken = MeasureLoopJoin(cut);
    EXPECT_GT(broken.joinStep, 2.0 * broken.typicalStep);
    EXPECT_GT(broken.joinClickRatio, 10.0);
}

}  // namespace
}  // namespace synth
