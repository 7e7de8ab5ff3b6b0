// A stand-in for the app shell, so the runner's steps can be tested on a small
// scene without the game or a backend: frames advance the clock and the scene,
// pointers go through the real PointerRouter, and Dump() reports what happened
// under "fake" (frames, keys, pointer events, starts, restarts, shutdowns).
#include <fstream>

#include "app/GameApp.h"
#include "engine/core/Random.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/Scene.h"

namespace app {

// The scene must stay declared before the router, which is built from it: members are constructed
// in this order and destroyed in reverse.
struct GameApp::Impl {
    engine::Scene scene;
    engine::PointerRouter router{scene};
    engine::Random random;
    nlohmann::json fake = {{"frames", 0},
                           {"starts", 0},
                           {"restarts", 0},
                           {"shutdowns", 0},
                           {"keys", nlohmann::json::array()},
                           {"pointer", nlohmann::json::array()},
                           {"startWallClock", nullptr}};
};

GameApp::GameApp(AppOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {
    // The parameter has been moved from by now, so the body reads options_ instead.
    if (options_.wallClock) {
        auto manual = std::make_unique<engine::ManualWallClock>(*options_.wallClock);
        // The raw pointer is taken before ownership passes to wallClock_. It lets Frame() advance
        // a manual clock and is valid only while wallClock_ keeps that object.
        manualWallClock_ = manual.get();
        wallClock_ = std::move(manual);
    } else {
        wallClock_ = std::make_unique<engine::SystemWallClock>();
    }
    if (options_.frameSeconds) clock_.SetFixedFrameSeconds(*options_.frameSeconds);
    if (options_.seed) impl_->random.Seed(*options_.seed);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
GameApp::~GameApp() = default;

// The attempt is counted even when it fails. The content folder name "fail" makes the start fail;
// any other name, or none, succeeds.
bool GameApp::Start() {
    impl_->fake["starts"] = impl_->fake["starts"].get<int>() + 1;
    impl_->fake["startWallClock"] = wallClock_->NowUnixSeconds();
    return !options_.contentDir.empty() ? options_.contentDir != "fail" : true;
}

void GameApp::Frame(float realDeltaSeconds) {
    // The wall clock moves before the scene updates, so code run in this frame already sees the
    // new time.
    if (manualWallClock_) manualWallClock_->Advance(static_cast<double>(realDeltaSeconds));
    const engine::FrameTime& frame = clock_.Advance(realDeltaSeconds);
    impl_->scene.Update(frame);
    impl_->scene.EndFrame();
    // Counted last, so an event sent between frames carries the number of completed frames: after
    // three frames it is stamped 3.
    impl_->fake["frames"] = impl_->fake["frames"].get<int>() + 1;
}

int GameApp::RunLoop() {
    return 0;
}

void GameApp::Restart() {
    // Only counted: the scene, the clocks and the earlier log entries stay as they are.
    impl_->fake["restarts"] = impl_->fake["restarts"].get<int>() + 1;
}

void GameApp::Shutdown() {
    impl_->fake["shutdowns"] = impl_->fake["shutdowns"].get<int>() + 1;
}

void GameApp::Pointer(PointerPhase phase, engine::Vec2 canvasPosition, int pointerId) {
    // Indexed by the phase's numeric value, so PointerPhase must keep the order down, move, up.
    // The cast for the router likewise needs both enums to agree.
    const char* names[] = {"down", "move", "up"};
    impl_->fake["pointer"].push_back({names[static_cast<int>(phase)], canvasPosition.x,
                                      canvasPosition.y, impl_->fake["frames"]});
    impl_->router.Dispatch(static_cast<engine::PointerPhase>(static_cast<int>(phase)),
                           canvasPosition, pointerId);
}

void GameApp::EnterBackground() {
    // "lifecycle" is not among the initial keys; the first push_back creates the array, so a dump
    // has the key only after a background or foreground event.
    impl_->fake["lifecycle"].push_back({"background", impl_->fake["frames"]});
}

void GameApp::EnterForeground() {
    impl_->fake["lifecycle"].push_back({"foreground", impl_->fake["frames"]});
}

void GameApp::Key(std::string_view keyName) {
    impl_->fake["keys"].push_back({std::string(keyName), impl_->fake["frames"]});
}

bool GameApp::DrawsPictures() const {
    return true;
}

bool GameApp::Screenshot(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Three bytes of text, not an image; the result is false if the file could not be opened.
    out << "png";
    return static_cast<bool>(out);
}

nlohmann::json GameApp::Dump() const {
    nlohmann::json dump = {{"fake", impl_->fake}};
    // Sections run at each dump, in the order added; a repeated name replaces the earlier value.
    for (const auto& entry : dumpSections_) dump[entry.name] = entry.section();
    return dump;
}

void GameApp::AddDumpSection(std::string name, std::function<nlohmann::json()> section,
                             HookLifetime lifetime) {
    dumpSections_.push_back({std::move(name), std::move(section), lifetime});
}

engine::Scene& GameApp::GetScene() {
    return impl_->scene;
}
engine::Random& GameApp::GetRandom() {
    return impl_->random;
}

}  // namespace app
