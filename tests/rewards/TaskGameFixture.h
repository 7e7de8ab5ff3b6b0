// The real game, headless, for the task tests: a fresh data folder, a manual wall clock, and a
// restart on the same data at a later wall-clock time (a new calendar day, or not).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "tests/support/TestFolder.h"

namespace tasks_test {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
// 2026-01-01 00:00:00 UTC, 08:00 on the game's calendar (UTC+8).
constexpr double kNewYear = 1767225600.0;

class TaskGameFixture : public testing::Test {
  protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = testsupport::TestFolder("deepreel_tasks_" + std::string(test->test_suite_name()) +
                                          "_" + test->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        StopGame();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Starts the game on the test's data folder at wall-clock time `wallClock`. adsMode
    // "never" keeps interstitials out, so a task's reward is paid at once.
    void StartGame(double wallClock = kNewYear, const std::string& adsMode = "never") {
        StopGame();
        app::AppOptions options;
        options.headless = true;
        options.guides = false;  // the opening story would cover what these tests tap
        options.dataDir = (folder_ / "data").string();
        options.wallClock = wallClock;
        options.seed = 7;
        options.adsMode = adsMode;
        app_ = std::make_unique<app::GameApp>(options);
        app::InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        for (int i = 0; i < 2000 && core::GameManager::instance == nullptr; ++i) Frames(1);
        ASSERT_NE(core::GameManager::instance, nullptr) << "the game scene did not start";
        Frames(30);
    }
    void StopGame() {
        if (!app_) return;
        app_->Shutdown();
        app_.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app_->Frame(kFrame);
    }
    // Long enough for flying diamonds to land (0.45 s) and a delayed story to start.
    void Settle() { Frames(60); }

    core::GameManager& Manager() { return *core::GameManager::instance; }
    core::Game& Game() { return Manager().GameObject(); }

    fs::path folder_;
    std::unique_ptr<app::GameApp> app_;
};

}  // namespace tasks_test
