// The managers that live for a whole session of the game (from start to close or
// Restart), across the switch from the loading scene to the game scene: the
// language, the audio and the ads. The session also follows the app to the
// background and back: the music stops while the game is away.
#pragma once

#include <memory>

namespace core {
class LanguageManager;
class AudioManager;
}  // namespace core
namespace ads {
class AdsManager;
}

namespace app {

class GameApp;

class Session {
  public:
    // Decides the language (reading the stored choice and the backend's system
    // language) and opens the sound on the app's backend.
    explicit Session(GameApp& app);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    std::unique_ptr<core::LanguageManager> language_;
    std::unique_ptr<core::AudioManager> audio_;
    std::unique_ptr<ads::AdsManager> ads_;
};

// Makes the session and keeps it in the app until Restart or Shutdown. Also adds
// the "audio" dump section (headless runs: every sound call so far) and the
// frame step that stops the music in the background and resumes it after.
void BeginSession(GameApp& app);

}  // namespace app
