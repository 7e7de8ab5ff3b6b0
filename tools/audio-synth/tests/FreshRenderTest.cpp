// The committed clips are what the synthesiser renders now: a change to a sound that
// was not regenerated, or a render that is not repeatable, shows up here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/audio-synth/Catalog.h"
#include "tools/audio-synth/io/Wav.h"
#include "tools/audio-synth/tests/ClipFiles.h"

namespace synth {
namespace {

// Largest difference in 16-bit steps between the committed file and a fresh render.
int LargestDifference(const ClipSpec& clip, std::string& problem) {
    std::string error;
    const std::optional<Audio> shipped =
        ReadWav((testing::AudioFolder() / clip.file).string(), error);
    if (!shipped) {
        problem = error;
        return -1;
    }
    std::optional<Audio> fresh = DecodeWav(EncodeWav(clip.render()), error);
    if (!fresh || fresh->sampleRate != shipped->sampleRate ||
        fresh->channels.size() != shipped->channels.size() ||
        fresh->Frames() != shipped->Frames()) {
        problem = "format or length differs";
        return -1;
    }
    double largest = 0.0;
    for (std::size_t c = 0; c < fresh->channels.size(); ++c)
        for (std::size_t i = 0; i < fresh->Frames(); ++i)
            largest = std::max(largest, std::fabs(static_cast<double>(fresh->channels[c][i]) -
                                                  shipped->channels[c][i]));
    return static_cast<int>(std::lround(largest * 32767.0));
}

TEST(FreshRender, MatchesEveryCommittedClip) {
    for (const ClipSpec& clip : Clips()) {
        std::string problem;
        // Two steps of slack for another compiler's rounding; a real change moves far more.
        EXPECT_LE(LargestDifference(clip, problem), 2)
            << clip.file << " " << problem << ": re-run deepreel_audio_synth";
        EXPECT_TRUE(problem.empty()) << clip.file << ": " << problem;
    }
}

}  // namespace
}  // namespace synth
