// The screenshot tour shows what each picture is named for: a hint's picture shows the hint
// over the main screen, with no scene of the opening story left behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/Tour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "tests/app/TourSteps.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;

class TourTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder("deepreel_tour_stops");
        fs::remove_all(folder_);
        app_ = std::make_unique<GameApp>(tourtest::TourAppOptions(folder_, kFrameSeconds));
        InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        Advance(8.0f);
    }
    void TearDown() override {
        if (app_) app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Call(const nlohmann::json& step) { tourtest::CallTourStep(*app_, step); }
    void Advance(float seconds) { tourtest::AdvanceFrames(*app_, seconds, kFrameSeconds); }
    // Whether any part of the opening story (its dimming mask, a dialogue box, the intro or
    // its catch-a-fish hand) is on the screen.
    bool StoryShows() {
        const engine::Node* mask = app_->GetScene().Find("storyMask");
        if (mask && mask->IsActiveInHierarchy()) return true;
        const engine::Node* layer = app_->GetScene().Find("storyContent");
        if (!layer) return false;
        for (const auto& child : layer->Children()) {
            if (child->IsActiveInHierarchy()) return true;
        }
        return false;
    }

    fs::path folder_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(TourTest, EveryHintIsPicturedWithNoStorySceneLeftBehindIt) {
    int hints = 0;
    for (const TourStop& stop : TourStops()) {
        for (const nlohmann::json& open : stop.open) Call(open);
        Advance(stop.settleSeconds);
        if (stop.name.rfind("guide", 0) == 0) {
            ++hints;
            EXPECT_FALSE(StoryShows()) << stop.name;
        }
        for (const nlohmann::json& close : stop.close) Call(close);
        Advance(stop.close.empty() ? 4.0f : 0.7f);
    }
    EXPECT_GT(hints, 0);
}

}  // namespace
}  // namespace app
