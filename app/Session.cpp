#include "app/Session.h"

#include "ads/AdsManager.h"
#include "app/GameApp.h"
#include "core/AudioManager.h"
#include "core/LanguageManager.h"

namespace app {

Session::Session(GameApp& /*app*/)
    : language_(std::make_unique<core::LanguageManager>()),
      audio_(std::make_unique<core::AudioManager>()),
      ads_(std::make_unique<ads::AdsManager>()) {}

Session::~Session() = default;

void BeginSession(GameApp& app) {
    app.KeepObject(std::make_shared<Session>(app), HookLifetime::Session);
}

}  // namespace app
