// The committed clips are fit to ship: levels under their ceilings, soft edges, no
// clicks, nothing piercing, the music loops seamlessly, and the manifest is current.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/audio-synth/Catalog.h"
#include "tools/audio-synth/analysis/ClipStats.h"
#include "tools/audio-synth/io/Wav.h"
#include "tools/audio-synth/music/Song.h"
#include "tools/audio-synth/sounds/Mixing.h"
#include "tools/audio-synth/tests/ClipFiles.h"

namespace synth {
namespace {

Audio Load(std::string_view file) {
    std::string error;
    std::optional<Audio> audio = ReadWav((testing::AudioFolder() / file).string(), error);
    EXPECT_TRUE(audio.has_value()) << error;
    return audio.value_or(Audio{});
}

// "fish_jump_1.wav" -> "fishjump1": test names may hold letters and digits only.
std::string TestNameOf(const ::testing::TestParamInfo<ClipSpec>& clip) {
    std::string name(clip.param.file.substr(0, clip.param.file.find('.')));
    std::erase(name, '_');
    return name;
}

// Measuring is the slow part; each clip is measured once for all its checks.
const ClipStats& StatsOf(std::string_view file) {
    static std::map<std::string, ClipStats, std::less<>> measured;
    auto found = measured.find(file);
    if (found == measured.end())
        found = measured.emplace(std::string(file), Measure(Load(file))).first;
    return found->second;
}

class ShippedClip : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(ShippedClip, SitsJustUnderItsCeiling) {
    const ClipSpec& clip = GetParam();
    const Audio audio = Load(clip.file);
    ASSERT_GT(audio.Frames(), 0u);
    EXPECT_TRUE(audio.sampleRate == 44100 || audio.sampleRate == 22050) << audio.sampleRate;
    const double ceiling = clip.kind == ClipKind::Music ? kMusicPeakDbfs : kEffectPeakDbfs;
    const ClipStats& stats = StatsOf(clip.file);
    EXPECT_LE(stats.peakDbfs, ceiling + 0.01);
    // Normalised, not merely quiet: a clip far below its ceiling was mixed wrong.
    EXPECT_GE(stats.peakDbfs, ceiling - 1.0);
}

TEST_P(ShippedClip, HasNoClicksOrPiercingHighs) {
    const ClipStats& stats = StatsOf(GetParam().file);
    EXPECT_LT(stats.clickRatio, 0.06) << "click-band content relative to the peak";
    EXPECT_LT(stats.topBandShare, 0.03) << "share of energy above 6 kHz";
}

INSTANTIATE_TEST_SUITE_P(AllClips, ShippedClip, ::testing::ValuesIn(Clips()), TestNameOf);

class ShippedEffect : public ::testing::TestWithParam<ClipSpec> {};

TEST_P(ShippedEffect, StartsAndEndsOnSilence) {
    const ClipStats& stats = StatsOf(GetParam().file);
    EXPECT_LT(stats.startLevel, 0.01);
    EXPECT_LT(stats.endLevel, 0.01);
}

TEST_P(ShippedEffect, IsShortAndInTheMidRegister) {
    const ClipSpec& clip = GetParam();
    const ClipStats& stats = StatsOf(clip.file);
    // The wheel's clip follows its 4 s spin; every other effect is a short one.
    const double longest = clip.source == "rotateAudio" ? 4.5 : 1.5;
    EXPECT_GE(stats.seconds, 0.05);
    EXPECT_LE(stats.seconds, longest);
    EXPECT_GT(stats.centroidHz, 300.0);
    EXPECT_LT(stats.centroidHz, 4000.0);
}

std::vector<ClipSpec> Effects() {
    std::vector<ClipSpec> effects;
    for (const ClipSpec& clip : Clips())
        if (clip.kind == ClipKind::Effect) effects.push_back(clip);
    return effects;
}

INSTANTIATE_TEST_SUITE_P(AllEffects, ShippedEffect, ::testing::ValuesIn(Effects()), TestNameOf);

TEST(ShippedMusic, LoopsWithoutAJumpAtTheJoin) {
    const Audio music = Load("background_music.wav");
    ASSERT_EQ(music.channels.size(), 2u);
    EXPECT_GE(music.Seconds(), 40.0);
    EXPECT_LE(music.Seconds(), 90.0);
    const LoopJoin join = MeasureLoopJoin(music);
    // The step from the last sample to the first is no bigger than an ordinary step
    // between neighbours, and the seam adds nothing in the click band.
    EXPECT_LE(join.joinStep, join.typicalStep);
    EXPECT_LT(join.joinClickRatio, 0.25);
}

TEST(ShippedAudio, EverySoundSourceHasAClipAndTheManifestIsCurrent) {
    std::ifstream file(testing::AudioFolder() / std::string(kManifestFile));
    ASSERT_TRUE(file) << "no manifest in " << testing::AudioFolder();
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), ManifestJson()) << "re-run deepreel_audio_synth";

    const auto manifest = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(manifest.is_discarded());
    const std::set<std::string> sources = {
        "backgroundMusic",   "boatLandAudio",     "getMoneyAudio",      "clickAudio",
        "bossComeAudio",     "upgradeSkillAudio", "upgradeMemberAudio", "upgradeBoatAudio",
        "getNewMemberAudio", "openShopAudio",     "openBoxAudio",       "rotateAudio",
        "getBoxAudio",       "fishJumpAudio"};
    for (const std::string& source : sources) {
        ASSERT_TRUE(manifest["sources"].contains(source)) << source;
        for (const auto& name : manifest["sources"][source]["files"])
            EXPECT_TRUE(std::filesystem::exists(testing::AudioFolder() / name.get<std::string>()))
                << name;
    }
    EXPECT_EQ(manifest["sources"].size(), sources.size());
}

TEST(ShippedAudio, FolderStaysUnderEightMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing::AudioFolder()))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LT(bytes, 8u * 1024u * 1024u);
}

}  // namespace
}  // namespace synth
