/*
 * Turns calls for music, effects and haptics into calls on an audio device and a haptics device,
 * after checking the player's stored switches. The named effect methods funnel into PlayEffect,
 * which checks the sound switch and builds the clip path, while music has its own source and
 * switch. The constructor publishes the object as the static instance, and script operations and
 * the free click function look that pointer up at call time, so they do nothing while it is null.
 * Background and foreground events stop and restart the music around a device pause.
 */
#include "core/AudioManager.h"

#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Haptics.h"
#include "engine/script/OperationRegistry.h"

namespace core {
namespace {

constexpr std::string_view kMusicSource = "backgroundMusic";

// The default of true means a player who has never touched the setting hears music.
bool IsOpenMusic() {
    return PlayerPrefsUtils::GetBool(Key::settingMusic, true);
}

}  // namespace

AudioManager* AudioManager::instance = nullptr;

AudioManager::AudioManager(engine::AudioDevice* device, engine::Haptics* haptics,
                           std::string audioDir)
    : device_(device), haptics_(haptics), audioDir_(std::move(audioDir)) {
    // The latest manager built takes over the static pointer, even if an earlier one is still
    // alive.
    instance = this;
}

// The device is used here, so it must outlive the manager.
AudioManager::~AudioManager() {
    if (device_) device_->Stop(kMusicSource);
    // Clears the pointer only if it is still ours: destroying an older manager must not cut off a
    // newer one that has replaced it.
    if (instance == this) instance = nullptr;
}

void AudioManager::CheckBackgroundMusic() {
    if (IsOpenMusic()) {
        PlayBackgroundMusic();
    } else {
        StopBackgroundMusic();
    }
}

// Checks the switch itself although CheckBackgroundMusic already has, because scripts can call
// this directly and must not start music the player turned off.
void AudioManager::PlayBackgroundMusic() {
    if (!device_ || !IsOpenMusic()) return;
    device_->Play(kMusicSource, audioDir_ + "/background_music.wav", true);
}

void AudioManager::StopBackgroundMusic() {
    if (device_ && device_->IsPlaying(kMusicSource)) device_->Stop(kMusicSource);
}

bool AudioManager::IsMusicPlaying() const {
    return device_ && device_->IsPlaying(kMusicSource);
}

bool AudioManager::IsOpenAudio() const {
    return PlayerPrefsUtils::GetBool(Key::settingSound, true);
}

// The clip name carries neither folder nor extension: "click" becomes audioDir_ + "/click.wav".
// The last argument to Play is false here and true for the music, which loops.
void AudioManager::PlayEffect(std::string_view source, std::string_view clip) {
    if (!device_ || !IsOpenAudio()) return;
    device_->Play(source, audioDir_ + "/" + std::string(clip) + ".wav", false);
}

void AudioManager::PlayBoatLandAudio() {
    PlayEffect("boatLandAudio", "boat_land");
}
void AudioManager::PlayGetMoneyAudio() {
    PlayEffect("getMoneyAudio", "get_money");
}
void AudioManager::PlayGetDiamondAudio() {
    PlayEffect("getMoneyAudio", "get_money");
}
void AudioManager::PlayClickAudio() {
    PlayEffect("clickAudio", "click");
}
void AudioManager::PlayBossComeAudio() {
    PlayEffect("bossComeAudio", "boss_come");
}
void AudioManager::PlayUpgradeSkillAudio() {
    PlayEffect("upgradeSkillAudio", "upgrade_skill");
}
void AudioManager::PlayUpgradeMemberAudio() {
    PlayEffect("upgradeMemberAudio", "upgrade_member");
}
void AudioManager::PlayUpgradeBoatAudio() {
    PlayEffect("upgradeBoatAudio", "upgrade_boat");
}
void AudioManager::PlayGetNewMemberAudio() {
    PlayEffect("getNewMemberAudio", "get_new_member");
}
void AudioManager::PlayOpenShopAudio() {
    PlayEffect("openShopAudio", "open_shop");
}
void AudioManager::PlayOpenBoxAudio() {
    PlayEffect("openBoxAudio", "open_box");
}
void AudioManager::PlayRotateAudio() {
    PlayEffect("rotateAudio", "rotate");
}
void AudioManager::PlayGetBoxAudio() {
    PlayEffect("getBoxAudio", "get_box");
}

void AudioManager::PlayFishJumpAudio(int variant) {
    // The remainder keeps the sign of variant in C++, so 3 is added before the second modulo. For
    // -1: -1 % 3 is -1, plus 3 is 2, and index + 1 picks fish_jump_3. For 4 the index is 1, giving
    // fish_jump_2.
    const int index = ((variant % 3) + 3) % 3;  // negative variants too
    PlayEffect("fishJumpAudio", "fish_jump_" + std::to_string(index + 1));
}

// Depends on neither the sound switch nor the audio device, so vibration still works in a muted
// game.
void AudioManager::PlayShakeHaptic() {
    if (haptics_ && PlayerPrefsUtils::GetBool(Key::settingShake, true)) haptics_->LightImpact();
}

void AudioManager::OnEnterBackground() {
    if (!device_) return;
    StopBackgroundMusic();
    device_->SetPaused(true);  // effects half-way through wait for the return
}

void AudioManager::OnEnterForeground() {
    if (!device_) return;
    // Lifts the pause before the music check, so the music starts on a running device. The check
    // reads the switch again, and music that is off stays stopped.
    device_->SetPaused(false);
    CheckBackgroundMusic();
}

// May run before a manager exists, since the operations hold no manager, only a method pointer or
// nothing.
void RegisterAudioOperations(engine::script::OperationRegistry& operations) {
    using Play = void (AudioManager::*)();
    // Fits only methods that take no arguments and return void; those with a parameter or a result
    // are registered separately below.
    const std::pair<const char*, Play> plays[] = {
        {"CheckBackgroundMusic", &AudioManager::CheckBackgroundMusic},
        {"PlayBackgroundMusic", &AudioManager::PlayBackgroundMusic},
        {"StopBackgroundMusic", &AudioManager::StopBackgroundMusic},
        {"PlayBoatLandAudio", &AudioManager::PlayBoatLandAudio},
        {"PlayGetMoneyAudio", &AudioManager::PlayGetMoneyAudio},
        {"PlayGetDiamondAudio", &AudioManager::PlayGetDiamondAudio},
        {"PlayClickAudio", &AudioManager::PlayClickAudio},
        {"PlayBossComeAudio", &AudioManager::PlayBossComeAudio},
        {"PlayUpgradeSkillAudio", &AudioManager::PlayUpgradeSkillAudio},
        {"PlayUpgradeMemberAudio", &AudioManager::PlayUpgradeMemberAudio},
        {"PlayUpgradeBoatAudio", &AudioManager::PlayUpgradeBoatAudio},
        {"PlayGetNewMemberAudio", &AudioManager::PlayGetNewMemberAudio},
        {"PlayOpenShopAudio", &AudioManager::PlayOpenShopAudio},
        {"PlayOpenBoxAudio", &AudioManager::PlayOpenBoxAudio},
        {"PlayRotateAudio", &AudioManager::PlayRotateAudio},
        {"PlayGetBoxAudio", &AudioManager::PlayGetBoxAudio},
        {"PlayShakeHaptic", &AudioManager::PlayShakeHaptic},
    };
    for (const auto& [name, play] : plays) {
        operations.Add(std::string("AudioManager.") + name,
                       [play = play] {  // clang 14 cannot capture a structured binding directly
                           if (AudioManager::instance) (AudioManager::instance->*play)();
                       });
    }
    operations.Add("AudioManager.PlayFishJumpAudio", [](int variant) {
        if (AudioManager::instance) AudioManager::instance->PlayFishJumpAudio(variant);
    });
    // The && makes a missing manager answer false, the same as a switch that is off.
    operations.Add("AudioManager.IsOpenAudio",
                   [] { return AudioManager::instance && AudioManager::instance->IsOpenAudio(); });
    operations.Add("AudioManager.IsMusicPlaying", [] {
        return AudioManager::instance && AudioManager::instance->IsMusicPlaying();
    });
}

void PlayClickSound() {
    if (AudioManager::instance) AudioManager::instance->PlayClickAudio();
}

}  // namespace core
