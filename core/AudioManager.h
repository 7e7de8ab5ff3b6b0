// Plays the music and the sound effects, each sound its own source, following the sound and music
// switches; lives for the whole session. Also gives the light haptic impact of a boss hit, which
// follows the vibration switch.
//
// Every switch is read from the preference store at each use, so a change in the settings holds
// at once everywhere.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class AudioDevice;
class Haptics;
namespace script {
class OperationRegistry;
}
}  // namespace engine

namespace core {

class AudioManager {
  public:
    // Plays through device and vibrates through haptics (either may be null: silent, still);
    // clips are read from "<audioDir>/<clip>.wav". Becomes instance.
    AudioManager(engine::AudioDevice* device, engine::Haptics* haptics, std::string audioDir);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Music on: PlayBackgroundMusic; off: StopBackgroundMusic.
    void CheckBackgroundMusic();
    // (Re)starts the looping music from its start, when music is on.
    void PlayBackgroundMusic();
    // Stops the music if it is playing.
    void StopBackgroundMusic();
    // Whether sound effects are on (the stored sound switch, default true).
    bool IsOpenAudio() const;

    // Each plays its sound from the start, only when IsOpenAudio().
    void PlayBoatLandAudio();
    void PlayGetMoneyAudio();
    void PlayGetDiamondAudio();  // the money sound
    void PlayClickAudio();
    void PlayBossComeAudio();
    void PlayUpgradeSkillAudio();
    void PlayUpgradeMemberAudio();
    void PlayUpgradeBoatAudio();
    void PlayGetNewMemberAudio();
    void PlayOpenShopAudio();
    void PlayOpenBoxAudio();
    void PlayRotateAudio();
    void PlayGetBoxAudio();
    // A caught fish's splash; variant picks one of the three (taken modulo 3).
    void PlayFishJumpAudio(int variant);

    // One light haptic impact when vibration is on (the stored shake switch, default true).
    void PlayShakeHaptic();

    // The app went to the background (the music stops, effects pause) or came back (effects
    // resume, the music starts again when it is on).
    void OnEnterBackground();
    void OnEnterForeground();

    // Whether the music source is sounding.
    bool IsMusicPlaying() const;

    // The one instance of the session, or nullptr before it exists.
    static AudioManager* instance;

  private:
    void PlayEffect(std::string_view source, std::string_view clip);

    engine::AudioDevice* device_;
    engine::Haptics* haptics_;
    std::string audioDir_;
};

// Script access to the session's sound ("AudioManager.PlayClickAudio", "AudioManager.IsOpenAudio",
// ...); calls made before the session exists do nothing and answer false.
void RegisterAudioOperations(engine::script::OperationRegistry& operations);

// The button click, when the session has an audio manager (and sound is on).
void PlayClickSound();

}  // namespace core
