#include "engine/platform/headless/RecordingAudioDevice.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A long run plays sounds for hours: the device keeps a window of the latest
// calls, not every one, while the play counts stay exact.
TEST(RecordingAudioDevice, KeepsOnlyTheLatestCallsAndExactCounts) {
    RecordingAudioDevice device;
    constexpr int kPlays = 100'000;
    for (int i = 0; i < kPlays; ++i) device.Play("clickAudio", "click.wav", false);
    device.Play("bgm", "music.ogg", true);
    device.Stop("bgm");

    ASSERT_EQ(device.Calls().size(), kKeptAudioCalls);
    EXPECT_EQ(device.Calls().back().kind, AudioCall::Kind::Stop);
    EXPECT_EQ(device.Calls()[device.Calls().size() - 2].source, "bgm");
    EXPECT_EQ(device.Calls().front().source, "clickAudio");
    EXPECT_EQ(device.PlayCount("clickAudio"), kPlays);
    EXPECT_EQ(device.PlayCount("bgm"), 1);
    EXPECT_FALSE(device.IsPlaying("bgm"));

    device.ClearCalls();
    EXPECT_TRUE(device.Calls().empty());
    EXPECT_EQ(device.PlayCount("clickAudio"), 0);
}

}  // namespace
}  // namespace engine
