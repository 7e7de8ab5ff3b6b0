// The music and effect rules against a recording device.
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include "core/AppServices.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/platform/headless/RecordingAudioDevice.h"
#include "engine/storage/PreferenceStore.h"

namespace core {
namespace {

class AudioManagerTest : public testing::Test {
  protected:
    // The preference helpers work on the store registered here, so it has to be set before a test
    // reads or writes a switch.
    void SetUp() override { Services().prefs = &prefs_; }
    // The services hold a pointer into this test object. Resetting them keeps the next test from
    // seeing a store that no longer exists.
    void TearDown() override { Services() = AppServices{}; }

    engine::PreferenceStore prefs_;
    engine::RecordingAudioDevice device_;
    engine::LoggingHaptics haptics_;
    // Declared after the device and the haptics because it takes their addresses; members are
    // destroyed in reverse order, so it also goes first.
    AudioManager audio_{&device_, &haptics_, "content/audio"};
};

TEST_F(AudioManagerTest, AFreshInstallHasMusicSoundAndVibrationOn) {
    // No switch has been stored, so these answers come from the defaults.
    EXPECT_TRUE(audio_.IsOpenAudio());
    audio_.CheckBackgroundMusic();
    EXPECT_TRUE(audio_.IsMusicPlaying());
    audio_.PlayClickAudio();
    EXPECT_EQ(device_.PlayCount("clickAudio"), 1);
    audio_.PlayShakeHaptic();
    EXPECT_EQ(haptics_.ImpactCount(), 1);
}

TEST_F(AudioManagerTest, WithSoundOffEffectsAreSilentWhileTheMusicPlays) {
    PlayerPrefsUtils::SetBool(Key::settingSound, false);
    audio_.CheckBackgroundMusic();
    audio_.PlayClickAudio();
    audio_.PlayGetDiamondAudio();
    audio_.PlayFishJumpAudio(-4);
    EXPECT_EQ(device_.PlayCount("clickAudio"), 0);
    EXPECT_EQ(device_.PlayCount("getMoneyAudio"), 0);
    EXPECT_EQ(device_.PlayCount("fishJumpAudio"), 0);
    EXPECT_TRUE(audio_.IsMusicPlaying());
}

TEST_F(AudioManagerTest, MusicFollowsItsSwitchAndStopsOnlyWhenPlaying) {
    PlayerPrefsUtils::SetBool(Key::settingMusic, false);
    audio_.PlayBackgroundMusic();
    EXPECT_FALSE(audio_.IsMusicPlaying());
    audio_.StopBackgroundMusic();
    EXPECT_TRUE(device_.Calls().empty());  // nothing was playing, nothing was stopped

    PlayerPrefsUtils::SetBool(Key::settingMusic, true);
    audio_.CheckBackgroundMusic();
    EXPECT_TRUE(audio_.IsMusicPlaying());
    PlayerPrefsUtils::SetBool(Key::settingMusic, false);
    // The same check works both ways: it starts the music when the switch is on and stops it when
    // the switch is off.
    audio_.CheckBackgroundMusic();
    EXPECT_FALSE(audio_.IsMusicPlaying());
}

TEST_F(AudioManagerTest, TheBackgroundStopsTheMusicAndTheReturnStartsItAgain) {
    audio_.CheckBackgroundMusic();
    audio_.OnEnterBackground();
    EXPECT_FALSE(audio_.IsMusicPlaying());
    EXPECT_TRUE(device_.IsPaused());
    audio_.OnEnterForeground();
    EXPECT_TRUE(audio_.IsMusicPlaying());
    EXPECT_FALSE(device_.IsPaused());

    // The music is still playing when the switch changes. The return must read the switch again
    // and not simply resume what was playing before.
    PlayerPrefsUtils::SetBool(Key::settingMusic, false);
    audio_.OnEnterBackground();
    audio_.OnEnterForeground();
    EXPECT_FALSE(audio_.IsMusicPlaying());
}

TEST_F(AudioManagerTest, VibrationOffGivesNoImpact) {
    PlayerPrefsUtils::SetBool(Key::settingShake, false);
    audio_.PlayShakeHaptic();
    EXPECT_EQ(haptics_.ImpactCount(), 0);
}

TEST(AudioManagerWithoutDeviceTest, EveryCallIsSafe) {
    // With neither a device nor haptics, each call has to test its pointer before use, and the
    // music state must stay false even after a start was requested.
    AudioManager audio(nullptr, nullptr, "");
    audio.CheckBackgroundMusic();
    audio.PlayClickAudio();
    audio.PlayShakeHaptic();
    audio.OnEnterBackground();
    audio.OnEnterForeground();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace core
