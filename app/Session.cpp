/*
 * Creates the language, audio and ads managers as one object and hooks them into the app for the
 * length of a session. BeginSession stores the Session first, then adds dump sections and frame
 * steps that reach the managers through their static instance pointers, with a null check each
 * time, and not through the Session. The app is captured by reference throughout, so it has to
 * outlive the session.
 */
#include "app/Session.h"

#include "ads/AdsManager.h"
#include "ads/AdsOperations.h"
#include "ads/desktop/DesktopAdMode.h"
#include "app/GameApp.h"
#include "core/AudioManager.h"
#include "core/LanguageManager.h"
#include "engine/platform/Backend.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace app {
namespace {

nlohmann::json AudioDump(GameApp& app) {
    nlohmann::json dump = nlohmann::json::object();
    const core::AudioManager* audio = core::AudioManager::instance;
    // With no audio manager both flags read false, so the keys are present either way.
    dump["musicPlaying"] = audio && audio->IsMusicPlaying();
    dump["soundOn"] = audio && audio->IsOpenAudio();
    // Recorded calls exist only on the headless backend; on another one the cast gives null and
    // "calls" and "haptics" are left out of the dump.
    if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&app.GetBackend())) {
        nlohmann::json calls = nlohmann::json::array();
        for (const engine::AudioCall& call : headless->RecordedAudio().Calls()) {
            calls.push_back({{"op", call.kind == engine::AudioCall::Kind::Play ? "play" : "stop"},
                             {"source", call.source}});
        }
        dump["calls"] = std::move(calls);
        dump["haptics"] = headless->RecordedHaptics().ImpactCount();
    }
    return dump;
}

}  // namespace

Session::Session(GameApp& app) {
    engine::Backend& backend = app.GetBackend();
    language_ = std::make_unique<core::LanguageManager>(
        [&backend] { return backend.SystemLanguageName(); });
    audio_ = std::make_unique<core::AudioManager>(&backend.Audio(), &backend.Haptic(),
                                                  app.ContentDir() + "/audio");
    const auto mode = ads::ParseDesktopAdMode(app.Options().adsMode);
    // An ad mode that does not parse falls back to Always. The scene is passed as a function
    // because the session outlasts the loading scene, and a stored pointer would go stale at the
    // switch.
    ads_ = ads::AdsManager::CreateDesktop(
        mode.value_or(ads::DesktopAdMode::Always), [&app] { return &app.GetScene(); },
        app.ContentDir());
    ads_->Start();
}

// Defined here, where the manager types are complete, because the header only forward-declares
// them and unique_ptr needs the full type to delete. Members go in reverse order: ads, audio,
// language.
Session::~Session() = default;

void BeginSession(GameApp& app) {
    app.KeepObject(std::make_shared<Session>(app), HookLifetime::Session);
    app.AddDumpSection(
        "audio", [&app] { return AudioDump(app); }, HookLifetime::Session);
    app.AddFrameStep(
        "session.ads",
        [](const engine::FrameTime& frame) {
            if (ads::AdsManager* adsManager = ads::AdsManager::instance) adsManager->Update(frame);
        },
        HookLifetime::Session);
    app.AddDumpSection(
        "ads",
        [] {
            ads::AdsManager* adsManager = ads::AdsManager::instance;
            return adsManager ? ads::AdsDump(*adsManager) : nlohmann::json();
        },
        HookLifetime::Session);
    // The frames keep running in the background, so a step sees the change.
    app.AddFrameStep(
        "session.background",
        [&app, away = false](const engine::FrameTime&) mutable {
            // Acts on changes only: away keeps the last state seen between frames, so ten frames
            // in the background call OnEnterBackground once. Leaving and returning between two
            // frames goes unnoticed.
            if (app.InBackground() == away) return;
            away = app.InBackground();
            if (core::AudioManager* audio = core::AudioManager::instance) {
                if (away) {
                    audio->OnEnterBackground();
                } else {
                    audio->OnEnterForeground();
                }
            }
        },
        HookLifetime::Session);
}

}  // namespace app
