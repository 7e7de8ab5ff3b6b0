#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "app/SeaBackdrop.h"
#include "core/AppServices.h"
#include "core/prefs/GameStores.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Backend.h"
#include "engine/platform/KeyInput.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"

#if DEEPREEL_WITH_SDL
#include "engine/platform/sdl/SdlBackend.h"
#endif
#if DEEPREEL_WITH_SDL && defined(__ANDROID__)
#include "engine/platform/sdl/SdlAssetReader.h"
#endif

namespace app {
namespace {

// Both names go to the backend's PreferencePath to find the player's data folder, and only when
// the options give none.
constexpr const char* kOrganization = "DeepReel";
constexpr const char* kApplication = "DeepReel";
// A frame never advances the clocks by more than this, so a stall (a dragged
// window, a debugger) does not make every timer jump at once.
constexpr float kMaxFrameSeconds = 0.25f;
// While minimised the window is not drawn and frames come this often.
constexpr int kBackgroundFrameRate = 10;

// A callback with the lifetime EndScene checks when it decides what to drop. The name is no key:
// two frame steps or flush hooks added under one name both run.
template <class Callback>
struct Hook {
    std::string name;
    Callback callback;
    HookLifetime lifetime;
};

// The error_code overload reports failure without throwing, so a missing or unreadable path simply
// counts as no directory.
bool IsDirectory(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// The phone's content is packed in the APK's assets under content/ and read through
// SDL's streams; there is no folder to look for.
bool ContentIsPacked(const std::string& requested) {
#if DEEPREEL_WITH_SDL && defined(__ANDROID__)
    return requested.empty();
#else
    (void)requested;
    return false;
#endif
}

// --content-dir, else a content/ folder next to the program (an installed
// build), else the source tree's.
std::string ResolveContentDir(const std::string& requested) {
    if (ContentIsPacked(requested)) return "content";
    if (!requested.empty()) return requested;
    std::error_code ignored;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
    if (!exe.empty() && IsDirectory(exe.parent_path() / "content")) {
        return (exe.parent_path() / "content").string();
    }
#ifdef DEEPREEL_SOURCE_CONTENT_DIR
    return DEEPREEL_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

}  // namespace

struct GameApp::Impl {
    std::unique_ptr<engine::Backend> backend;
    // The preference and record stores, opened anew for every start of the game.
    std::unique_ptr<core::GameStores> stores;
    std::unique_ptr<engine::Scene> scene;
    // The scene's systems; declared after it so they go first.
    std::unique_ptr<engine::PointerRouter> router;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::TaskRunner> tasks;
    std::unique_ptr<engine::TweenRunner> tweens;
    engine::Random random;
    engine::KeyInput keys;
    std::vector<engine::InputEvent> events;  // scratch, reused every frame
    struct QueuedPointer {
        PointerPhase phase;
        engine::Vec2 position;
        int pointerId;
    };
    std::vector<QueuedPointer> pointers;
    std::vector<Hook<FrameStep>> frameSteps;
    std::vector<Hook<std::function<void()>>> flushHooks;
    std::vector<Hook<std::function<void(GameApp::Lifecycle)>>> lifecycleHooks;
    SceneInstaller installer;
    SceneInstaller pendingScene;  // set by SwitchScene, begun after the frame
    std::vector<std::pair<std::shared_ptr<void>, HookLifetime>> keptObjects;
    std::string dataDir;
    std::string contentDir;
    bool started = false;
    bool inBackground = false;
};

GameApp::GameApp(AppOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    // Reads options_, not the parameter, which has already been moved from.
    if (options_.wallClock) {
        auto manual = std::make_unique<engine::ManualWallClock>(*options_.wallClock);
        // A non-owning pointer, taken before the move; wallClock_ owns the clock. It stays null
        // with the system clock, and Frame uses that to tell whether to move the calendar.
        manualWallClock_ = manual.get();
        wallClock_ = std::move(manual);
    } else {
        wallClock_ = std::make_unique<engine::SystemWallClock>();
    }
}

// Defined here and not in the header because destroying the unique_ptr needs the complete Impl
// type.
GameApp::~GameApp() {
    Shutdown();
}

bool GameApp::Start() {
    if (impl_->started) return true;
    impl_->contentDir = ResolveContentDir(options_.contentDir);
#if DEEPREEL_WITH_SDL && defined(__ANDROID__)
    if (ContentIsPacked(options_.contentDir))
        engine::SetAssetReader(engine::sdl::CreateSdlAssetReader());
#endif
    if (!options_.contentDir.empty() && !IsDirectory(impl_->contentDir)) {
        engine::LogError("content folder not found: " + impl_->contentDir);
        return false;
    }
    if (!ContentIsPacked(options_.contentDir) && !IsDirectory(impl_->contentDir)) {
        engine::LogWarning("content folder not found: " + impl_->contentDir +
                           "; sprites will be missing");
    }

    if (options_.headless) {
#if DEEPREEL_WITH_SDL
        impl_->backend = std::make_unique<engine::HeadlessBackend>(
            engine::sdl::CreateSoftwareRenderer(impl_->contentDir));
#else
        impl_->backend = std::make_unique<engine::HeadlessBackend>();
#endif
    } else {
#if DEEPREEL_WITH_SDL
        impl_->backend = std::make_unique<engine::sdl::SdlBackend>();
#else
        engine::LogError("this build has no window; run with --headless");
        return false;
#endif
    }
    engine::BackendOptions backendOptions;
    backendOptions.windowWidth = options_.windowWidth;
    backendOptions.windowHeight = options_.windowHeight;
    backendOptions.contentDir = impl_->contentDir;
    if (!impl_->backend->Open(backendOptions)) {
        impl_->backend.reset();
        return false;
    }

    impl_->dataDir = options_.dataDir.empty()
                         ? impl_->backend->PreferencePath(kOrganization, kApplication)
                         : options_.dataDir;
    std::error_code error;
    if (impl_->dataDir.empty()) {
        engine::LogError("no data folder: give one with --data-dir DIR");
    } else {
        std::filesystem::create_directories(impl_->dataDir, error);
    }
    if (impl_->dataDir.empty() || !IsDirectory(impl_->dataDir)) {
        if (!impl_->dataDir.empty()) {
            engine::LogError("cannot create the data folder " + impl_->dataDir + ": " +
                             error.message());
        }
        impl_->backend->Close();
        impl_->backend.reset();
        return false;
    }

    clock_.SetFixedFrameSeconds(options_.frameSeconds.value_or(1.0f / 60.0f));
    impl_->random.Seed(
        options_.seed.value_or(static_cast<std::uint64_t>(wallClock_->NowUnixSeconds() * 1000.0)));

    core::AppServices& services = core::Services();
    services.clock = &clock_;
    services.wallClock = wallClock_.get();
    services.random = &impl_->random;
    services.dataDir = impl_->dataDir;
    services.contentDir = impl_->contentDir;

    impl_->started = true;
    impl_->inBackground = false;
    BeginScene(impl_->installer);
    return true;
}

void GameApp::BeginScene(const SceneInstaller& installer) {
    // The stores come first: the game reads its preferences while it is built.
    impl_->stores = std::make_unique<core::GameStores>(impl_->dataDir);
    impl_->scene = std::make_unique<engine::Scene>();
    engine::Scene& scene = *impl_->scene;
    scene.SetService<engine::KeyInput>(&impl_->keys);
    scene.SetService<engine::Random>(&impl_->random);
    impl_->router = std::make_unique<engine::PointerRouter>(scene);
    impl_->physics = std::make_unique<engine::PhysicsWorld>(scene);
    impl_->tasks = std::make_unique<engine::TaskRunner>();
    impl_->tweens = std::make_unique<engine::TweenRunner>();
    scene.SetService<engine::TaskRunner>(impl_->tasks.get());
    scene.SetService<engine::TweenRunner>(impl_->tweens.get());
    if (installer) {
        installer(*this, scene);
    } else {
        BuildSeaBackdrop(scene);
    }
    FollowLanguageDirection();
}

void GameApp::FollowLanguageDirection() {
    // The language decides the direction (Arabic reads right to left); a change of
    // language in the settings mirrors or restores the screen within the frame.
    if (impl_->scene) impl_->scene->SetRightToLeft(engine::IsRightToLeftInterface());
}

void GameApp::EndScene(bool endSession) {
    const auto ends = [endSession](HookLifetime lifetime) {
        return lifetime == HookLifetime::Scene || (endSession && lifetime == HookLifetime::Session);
    };
    // Kept objects first, newest first: they may still use the scene and its runners.
    auto& kept = impl_->keptObjects;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (ends(it->second)) it->first.reset();
    }
    std::erase_if(kept, [](const auto& entry) { return entry.first == nullptr; });
    const auto endsHook = [&ends](const auto& hook) { return ends(hook.lifetime); };
    std::erase_if(impl_->frameSteps, endsHook);
    std::erase_if(impl_->flushHooks, endsHook);
    std::erase_if(impl_->lifecycleHooks, endsHook);
    std::erase_if(dumpSections_, endsHook);
    impl_->pointers.clear();
    // Tweens and routines go before the nodes they animate.
    impl_->tweens.reset();
    impl_->tasks.reset();
    impl_->physics.reset();
    impl_->router.reset();
    impl_->scene.reset();
    impl_->stores.reset();  // flushes and leaves the app services
}

void GameApp::Frame(float realDeltaSeconds) {
    if (!impl_->started) return;
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
    if (manualWallClock_) manualWallClock_->Advance(realDeltaSeconds);
    const engine::FrameTime frame = clock_.Advance(realDeltaSeconds);

    // 1. Backend events.
    impl_->events.clear();
    impl_->backend->PollEvents(impl_->events);
    for (const engine::InputEvent& event : impl_->events) HandleEvent(event);
    impl_->keys.BeginFrame();
    // In the background the game stands still: no game time passes (the last-seen
    // clock stays where it was), nothing moves and nothing is drawn.
    if (impl_->inBackground) {
        impl_->stores->Step(frame.realDeltaSeconds);
        return;
    }
    FollowLanguageDirection();

    // 2. Pointer routing. Handlers may queue more pointers; those wait a frame.
    const std::size_t pointerCount = impl_->pointers.size();
    for (std::size_t i = 0; i < pointerCount; ++i) {
        const auto pointer = impl_->pointers[i];
        const engine::PointerPhase phase =
            pointer.phase == PointerPhase::Down ? engine::PointerPhase::Down
            : pointer.phase == PointerPhase::Up ? engine::PointerPhase::Up
                                                : engine::PointerPhase::Move;
        impl_->router->Dispatch(phase, pointer.position, pointer.pointerId);
    }
    impl_->pointers.erase(impl_->pointers.begin(),
                          impl_->pointers.begin() + static_cast<std::ptrdiff_t>(pointerCount));
    // Buttons held down repeat their click.
    impl_->router->Step(frame.realDeltaSeconds);

    // 3. Scene components.
    impl_->scene->Update(frame);

    // 4. The game's managers. Index loop: a step may add steps (they run next frame).
    const std::size_t stepCount = impl_->frameSteps.size();
    for (std::size_t i = 0; i < stepCount && i < impl_->frameSteps.size(); ++i) {
        impl_->frameSteps[i].callback(frame);
    }

    // 5. Delayed calls and routines, then tweens.
    impl_->tasks->Step(frame);
    impl_->tweens->Step(frame);

    // 6. Triggers, after everything has moved.
    impl_->physics->Step();

    // 7. Deferred destruction.
    impl_->scene->EndFrame();

    // The files' commit: a save asked for in this frame goes out now, together with
    // the preferences and records; preference changes alone once a second.
    impl_->stores->Step(frame.realDeltaSeconds);

    // 8. Drawing, in the direction of the language chosen during the frame.
    FollowLanguageDirection();
    if (impl_->backend->HasWindow() && !impl_->inBackground) impl_->backend->Present(*impl_->scene);

    // 9. A scene switch asked for during this frame.
    if (impl_->pendingScene) {
        SceneInstaller next = std::move(impl_->pendingScene);
        impl_->pendingScene = nullptr;
        EndScene(false);
        BeginScene(next);
    }
}

void GameApp::HandleEvent(const engine::InputEvent& event) {
    switch (event.kind) {
        case engine::InputEventKind::PointerDown:
            Pointer(PointerPhase::Down, event.canvasPosition, event.pointerId);
            break;
        case engine::InputEventKind::PointerMove:
            Pointer(PointerPhase::Move, event.canvasPosition, event.pointerId);
            break;
        case engine::InputEventKind::PointerUp:
            Pointer(PointerPhase::Up, event.canvasPosition, event.pointerId);
            break;
        case engine::InputEventKind::Key:
            Key(event.keyName);
            break;
        case engine::InputEventKind::Quit:
            quitRequested_ = true;
            break;
        case engine::InputEventKind::WillEnterBackground:
            EnterBackground();
            break;
        case engine::InputEventKind::DidEnterForeground:
            EnterForeground();
            break;
        case engine::InputEventKind::LowMemory:
            engine::LogInfo("low memory: cached textures dropped");
            break;
        case engine::InputEventKind::WindowResized:
            break;
    }
}

// Returns 1 only when the app could not start, otherwise 0.
int GameApp::RunLoop() {
    if (!impl_->started && !Start()) return 1;
    // A negative value means no limit. The time compared is the clock's real seconds, so a
    // headless run with a limit of 2 ends after about 120 frames of 1/60 second.
    const double quitAfter = options_.quitAfterSeconds.value_or(-1.0);
    const auto ranLongEnough = [&] {
        return quitAfter >= 0.0 && clock_.Frame().realSeconds >= quitAfter;
    };

    if (!impl_->backend->HasWindow()) {
        // Headless: simulated time in fixed frames, as fast as the machine goes.
        while (!quitRequested_ && !ranLongEnough()) Frame(clock_.FixedFrameSeconds());
        return 0;
    }

    using SteadyClock = std::chrono::steady_clock;
    // The steady clock is not affected by changes to the system time, so frame lengths cannot jump
    // when the date is set.
    auto last = SteadyClock::now();
    auto deadline = last;
    while (!quitRequested_ && !ranLongEnough()) {
        const auto now = SteadyClock::now();
        const float measured = std::chrono::duration<float>(now - last).count();
        last = now;
        // A fixed frame time replaces the measured one even in a window. Otherwise a 3 second
        // stall counts as 0.25 seconds.
        Frame(options_.frameSeconds ? clock_.FixedFrameSeconds()
                                    : std::min(measured, kMaxFrameSeconds));

        // Sleep to the next frame instead of spinning: an idle game must stay cool.
        const int rate = impl_->inBackground
                             ? kBackgroundFrameRate
                             : (clock_.TargetFrameRate() > 0 ? clock_.TargetFrameRate() : 60);
        const auto period = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(1.0 / rate));
        deadline += period;
        const auto after = SteadyClock::now();
        // At 60 frames a second the period is about 16.7 ms. A 20 ms frame keeps its deadline and
        // the next one makes up the lost 3.3 ms; a 50 ms frame is over a period late, so the
        // schedule restarts from now.
        if (deadline < after - period) deadline = after;  // fell behind: do not race to catch up
        std::this_thread::sleep_until(deadline);
    }
    return 0;
}

void GameApp::Restart() {
    if (!impl_->started) return;
    // Must come before EndScene, which drops the Scene and Session flush hooks.
    FlushStores();
    // A switch still waiting would otherwise replace the restarted scene at the end of the next
    // frame.
    impl_->pendingScene = nullptr;
    EndScene(true);
    BeginScene(impl_->installer);
}

void GameApp::Shutdown() {
    if (!impl_ || !impl_->started) return;
    FlushStores();
    EndScene(true);
    impl_->keptObjects.clear();
    impl_->frameSteps.clear();
    impl_->flushHooks.clear();
    impl_->lifecycleHooks.clear();
    impl_->backend->Close();
    impl_->backend.reset();
    impl_->started = false;
    core::Services() = core::AppServices{};
}

void GameApp::AddFrameStep(std::string name, FrameStep step, HookLifetime lifetime) {
    impl_->frameSteps.push_back({std::move(name), std::move(step), lifetime});
}

void GameApp::AddFlushHook(std::string name, std::function<void()> flush, HookLifetime lifetime) {
    impl_->flushHooks.push_back({std::move(name), std::move(flush), lifetime});
}

void GameApp::FlushStores() {
    for (const auto& hook : impl_->flushHooks) hook.callback();
    // The stores exist only between BeginScene and EndScene, so a flush outside that span runs
    // just the hooks.
    if (impl_->stores) impl_->stores->Flush();
}

void GameApp::AddLifecycleHook(std::string name, std::function<void(Lifecycle)> hook,
                               HookLifetime lifetime) {
    impl_->lifecycleHooks.push_back({std::move(name), std::move(hook), lifetime});
}

void GameApp::EnterBackground() {
    if (!impl_->started || impl_->inBackground) return;
    RunLifecycleHooks(Lifecycle::Background);
    // The system may end a backgrounded app without another word.
    FlushStores();
    impl_->router->CancelAll();
    impl_->inBackground = true;
}

void GameApp::EnterForeground() {
    if (!impl_->started || !impl_->inBackground) return;
    impl_->inBackground = false;
    RunLifecycleHooks(Lifecycle::Foreground);
}

void GameApp::RunLifecycleHooks(Lifecycle phase) {
    // Index loop: a hook may add hooks; those wait for the next change.
    const std::size_t count = impl_->lifecycleHooks.size();
    for (std::size_t i = 0; i < count && i < impl_->lifecycleHooks.size(); ++i) {
        impl_->lifecycleHooks[i].callback(phase);
    }
}

void GameApp::SetSceneInstaller(SceneInstaller installer) {
    // The running scene is not touched; the new installer is first used at the next Start or
    // Restart.
    impl_->installer = std::move(installer);
}

void GameApp::SwitchScene(SceneInstaller installer) {
    // The last call before the end of the frame wins, and an empty installer cancels a waiting
    // switch.
    impl_->pendingScene = std::move(installer);
}

void GameApp::KeepObject(std::shared_ptr<void> object, HookLifetime lifetime) {
    impl_->keptObjects.emplace_back(std::move(object), lifetime);
}

void GameApp::Pointer(PointerPhase phase, engine::Vec2 canvasPosition, int pointerId) {
    impl_->pointers.push_back({phase, canvasPosition, pointerId});
}

void GameApp::Key(std::string_view keyName) {
    impl_->keys.Press(keyName);
}

engine::KeyInput& GameApp::Keys() {
    return impl_->keys;
}

bool GameApp::Screenshot(const std::string& path) {
    if (!impl_->started) {
        engine::LogError("screenshot " + path + " failed: the app is not started");
        return false;
    }
    FollowLanguageDirection();
    std::string error;
    if (!impl_->backend->SaveScreenshot(*impl_->scene, path, options_.windowWidth,
                                        options_.windowHeight, &error)) {
        engine::LogError("screenshot " + path + " failed: " + error);
        return false;
    }
    return true;
}

bool GameApp::DrawsPictures() const {
#if DEEPREEL_WITH_SDL
    return true;
#else
    return false;
#endif
}

nlohmann::json GameApp::Dump() const {
    nlohmann::json dump = nlohmann::json::object();
    const engine::FrameTime& frame = clock_.Frame();
    dump["app"] = {{"frame", frame.frameIndex},
                   {"realSeconds", frame.realSeconds},
                   {"gameSeconds", frame.gameSeconds},
                   {"timeScale", clock_.TimeScale()},
                   {"wallClock", wallClock_->NowUnixSeconds()}};
    if (impl_->stores) {
        dump["prefs"] = impl_->stores->DumpPrefs();
        dump["records"] = impl_->stores->DumpRecords();
    }
    // Added sections are written last, so one named like a built-in part replaces that part in the
    // dump.
    for (const auto& entry : dumpSections_) dump[entry.name] = entry.section();
    return dump;
}

void GameApp::AddDumpSection(std::string name, std::function<nlohmann::json()> section,
                             HookLifetime lifetime) {
    // A replaced section keeps its place in the list but takes the new lifetime, which decides
    // when EndScene drops it.
    for (auto& entry : dumpSections_) {
        if (entry.name == name) {
            entry.section = std::move(section);
            entry.lifetime = lifetime;
            return;
        }
    }
    dumpSections_.push_back({std::move(name), std::move(section), lifetime});
}

engine::Scene& GameApp::GetScene() {
    // Before Start the scene does not exist; an empty one keeps callers safe.
    if (!impl_->scene) impl_->scene = std::make_unique<engine::Scene>();
    return *impl_->scene;
}

engine::Random& GameApp::GetRandom() {
    return impl_->random;
}

engine::Backend& GameApp::GetBackend() {
    // Start replaces this stand-by backend too, so the same rule holds for references to it.
    if (!impl_->backend) impl_->backend = std::make_unique<engine::HeadlessBackend>();
    return *impl_->backend;
}

const std::string& GameApp::DataDir() const {
    return impl_->dataDir;
}
const std::string& GameApp::ContentDir() const {
    return impl_->contentDir;
}

bool GameApp::InBackground() const {
    return impl_->inBackground;
}

}  // namespace app
