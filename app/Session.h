// The managers that live for a whole session of the game (from start to close or
// Restart), across the switch from the loading scene to the game scene: the
// language, the audio and the ads.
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
    explicit Session(GameApp& app);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    std::unique_ptr<core::LanguageManager> language_;
    std::unique_ptr<core::AudioManager> audio_;
    std::unique_ptr<ads::AdsManager> ads_;
};

// Makes the session and keeps it in the app until Restart or Shutdown.
void BeginSession(GameApp& app);

}  // namespace app
