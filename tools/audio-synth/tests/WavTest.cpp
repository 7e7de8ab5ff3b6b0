// WAV files round-trip, and a damaged or foreign file is refused with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/audio-synth/io/Wav.h"

namespace synth {
namespace {

// Four frames in two channels, 16 bytes of sample data once encoded. The 2.0 and -3.0 lie beyond
// full scale on purpose, one on each side, to exercise the clamp.
Audio Stereo() {
    Audio audio;
    audio.sampleRate = 22050;
    audio.channels = {{0.0f, 0.5f, -0.5f, 2.0f}, {-1.0f, 0.25f, 1.0f, -3.0f}};
    return audio;
}

TEST(Wav, RoundTripsSamplesAndClampsAtFullScale) {
    std::string error;
    const std::optional<Audio> back = DecodeWav(EncodeWav(Stereo()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->sampleRate, 22050);
    ASSERT_EQ(back->channels.size(), 2u);
    // 16-bit samples reach 32767 upwards but -32768 downwards, so with a scale of 32767 the
    // clamped 2.0 reads back as exactly 1 and the clamped -3.0 as slightly less than -1.
    const std::vector<float> left{0.0f, 0.5f, -0.5f, 1.0f};
    const std::vector<float> right{-1.0f, 0.25f, 1.0f, -32768.0f / 32767.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        // One step of tolerance is needed because 0.5 x 32767 = 16383.5 has no exact 16-bit value.
        EXPECT_NEAR(back->channels[0][i], left[i], 1.0 / 32767.0) << i;
        EXPECT_NEAR(back->channels[1][i], right[i], 1.0 / 32767.0) << i;
    }
}

// Overwrites two bytes in place, low byte first as WAV stores numbers; at + 1 must already lie
// inside the buffer.
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    PutU16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// One way to spoil a good file and a piece of the message it must cause. The lambdas capture
// nothing, which lets them convert to the plain function pointer.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
    const char* reason;
};

// The canonical header: RIFF at 0, fmt at 12 (format 20, channels 22, rate 24,
// bits 34), data at 36 with its size at 40.
const Damage kDamages[] = {
    {"Empty", [](auto& b) { b.clear(); }, "not a RIFF WAVE file"},
    {"NotWave", [](auto& b) { b[8] = 'X'; }, "not a RIFF WAVE file"},
    {"DataSizePastEnd", [](auto& b) { PutU32(b, 40, 0xFFFFFFF0u); }, "runs past the end"},
    {"TruncatedData", [](auto& b) { b.resize(b.size() - 3); }, "runs past the end"},
    {"Float", [](auto& b) { PutU16(b, 20, 3); }, "16-bit integer PCM"},
    {"TwentyFourBit", [](auto& b) { PutU16(b, 34, 24); }, "16-bit integer PCM"},
    {"SixChannels", [](auto& b) { PutU16(b, 22, 6); }, "mono or stereo"},
    {"ZeroRate", [](auto& b) { PutU32(b, 24, 0); }, "sample rate"},
    {"HalfFrame", [](auto& b) { PutU32(b, 40, 6); }, "inside a sample frame"},
    {"NoFmt", [](auto& b) { b[12] = 'j'; }, "data chunk before the fmt chunk"},
    {"NoData", [](auto& b) { b[36] = 'j'; }, "no data chunk"},
};

class DamagedWav : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedWav, IsRefusedWithAReason) {
    // Each case starts from a fresh valid file, so only its own damage can cause the refusal. A
    // stereo frame takes 4 bytes, so a data size of 6 stops halfway through the second frame.
    std::vector<std::uint8_t> bytes = EncodeWav(Stereo());
    GetParam().apply(bytes);
    std::string error;
    EXPECT_FALSE(DecodeWav(bytes, error).has_value());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

std::string DamageName(const ::testing::TestParamInfo<Damage>& damage) {
    return damage.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedWav, ::testing::ValuesIn(kDamages), DamageName);

TEST(Wav, SkipsUnknownChunksAndTheirPadding) {
    std::vector<std::uint8_t> bytes = EncodeWav(Stereo());
    // An odd-sized "LIST" chunk before the data, padded to an even length.
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk begins, so the new chunk lands between fmt and data. Its
    // size says 3 while 4 bytes follow: a reader that skipped only 3 would take the padding byte
    // for the start of the next chunk's name. The size in the RIFF header stays as it was.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    std::string error;
    const std::optional<Audio> back = DecodeWav(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Frames(), 4u);
}

TEST(Wav, AMissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(ReadWav("/nonexistent/clip.wav", error));
    EXPECT_NE(error.find("/nonexistent/clip.wav"), std::string::npos);
}

}  // namespace
}  // namespace synth
