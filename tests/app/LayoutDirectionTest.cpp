// Choosing Arabic in the settings mirrors the whole screen at once, the sea and the boat
// aside, and choosing English again puts every node back where it was, to the bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "tests/app/TourSteps.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Vec2;

constexpr float kFrameSeconds = 1.0f / 60.0f;

nlohmann::json Call(const char* operation, nlohmann::json args = nlohmann::json::array()) {
    return {{"call", operation}, {"args", std::move(args)}};
}

// Every node's world matrix, by its path with sibling indexes (names repeat in lists).
using Placements = std::map<std::string, engine::Affine>;

void Collect(const Node& node, const std::string& key, Placements& out) {
    out[key] = node.WorldMatrix();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.Child(i);
        Collect(child, key + "/" + std::to_string(i) + ":" + child.Name(), out);
    }
}

Vec2 WorldCentre(const Node& node) {
    const engine::Rect rect = node.LocalRect();
    return node.LocalToWorld({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

class LayoutDirectionTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder("deepreel_layout_direction");
        fs::remove_all(folder_);
        app_ = std::make_unique<GameApp>(tourtest::TourAppOptions(folder_, kFrameSeconds));
        InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        tourtest::AdvanceFrames(*app_, 8.0f, kFrameSeconds);
    }
    void TearDown() override {
        if (app_) app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Run(const char* operation, nlohmann::json args = nlohmann::json::array()) {
        tourtest::CallTourStep(*app_, Call(operation, std::move(args)));
    }
    // The settings' language arrows, as a player taps them. No frame runs after: the screen
    // turns with the choice itself, and nothing else moves meanwhile.
    void StepLanguage(const char* arrow) {
        Run(arrow);
        Run("SettingManager.SetLanguageIsInit");
    }
    Node& Find(const char* path) {
        Node* node = app_->GetScene().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? *node : app_->GetScene().Root();
    }
    Placements Snapshot() {
        Placements out;
        Collect(app_->GetScene().Root(), "", out);
        return out;
    }

    fs::path folder_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(LayoutDirectionTest, ArabicMirrorsTheScreenButNotTheSeaAndEnglishRestoresItExactly) {
    Run("UiManager.ShowUpgradeDialog");
    tourtest::AdvanceFrames(*app_, 0.8f, kFrameSeconds);
    app_->Frame(0.0f);
    const char* samples[] = {
        "uiTop/money",      "uiTop/seaProgress/bar",       "uiBottom/upgradeBtn",
        "uiBottom/shopBtn", "upgradeDialog/content/close", "uiLeft"};
    std::map<std::string, Vec2> before;
    for (const char* path : samples) before[path] = WorldCentre(Find(path));
    const Vec2 boat = Find("gameCanvas/boats/boat1").Position();
    const Placements english = Snapshot();

    StepLanguage("SettingManager.Right");  // English -> Arabic
    ASSERT_TRUE(app_->GetScene().IsRightToLeft());
    for (const char* path : samples) {
        const Vec2 now = WorldCentre(Find(path));
        EXPECT_NEAR(now.x, engine::kCanvasWidth - before[path].x, 0.01f) << path;
        EXPECT_NEAR(now.y, before[path].y, 0.01f) << path;
    }
    EXPECT_EQ(Find("gameCanvas/boats/boat1").Position(), boat);
    EXPECT_FALSE(Find("gameCanvas").IsMirrored());
    // The money counter's left-aligned amount now reads from the right.
    const auto* amount = Find("uiTop/money/moneyText").GetComponent<engine::Text>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->align, engine::TextAlign::Left);
    EXPECT_EQ(engine::DrawnAlign(*amount, false), engine::TextAlign::Right);

    StepLanguage("SettingManager.Left");  // back to English
    ASSERT_FALSE(app_->GetScene().IsRightToLeft());
    const Placements restored = Snapshot();
    int compared = 0;
    for (const auto& [key, matrix] : english) {
        const auto found = restored.find(key);
        if (found == restored.end()) continue;  // a row the new language rebuilt
        ++compared;
        const engine::Affine& m = found->second;
        ASSERT_TRUE(m.a == matrix.a && m.b == matrix.b && m.c == matrix.c && m.d == matrix.d &&
                    m.tx == matrix.tx && m.ty == matrix.ty)
            << key;
    }
    EXPECT_GT(compared, static_cast<int>(english.size() * 9 / 10));
}

TEST_F(LayoutDirectionTest, TheSlidingSheetsComeOnScreenInArabicAndLeaveByTheLeft) {
    StepLanguage("SettingManager.Right");
    // Waiting on the left, they leave the screen free for the dialogs that wait for it.
    EXPECT_TRUE(app_->Operations().Call("UiManager.IsScreenFree", {}).get<bool>());
    const struct {
        const char* sheet;
        nlohmann::json show;
        nlohmann::json hide;
    } sheets[] = {
        {"seaAreaDialog/content", Call("UiManager.ShowSeaAreaDialog", {false}),
         Call("UiManager.HideSeaAreaDialog", {false})},
        {"shopDialog/content", Call("UiManager.ShowShopPanel"), Call("UiManager.HideShopPanel")},
    };
    for (const auto& c : sheets) {
        tourtest::CallTourStep(*app_, c.show);
        tourtest::AdvanceFrames(*app_, 1.0f, kFrameSeconds);
        EXPECT_NEAR(WorldCentre(Find(c.sheet)).x, engine::kCanvasWidth * 0.5f, 1.0f) << c.sheet;
        tourtest::CallTourStep(*app_, c.hide);
        tourtest::AdvanceFrames(*app_, 1.0f, kFrameSeconds);
        // Waiting off the screen on the left, where a right-to-left reader's next page is.
        EXPECT_NEAR(WorldCentre(Find(c.sheet)).x, -engine::kCanvasWidth * 0.5f, 1.0f) << c.sheet;
    }
}

}  // namespace
}  // namespace app
