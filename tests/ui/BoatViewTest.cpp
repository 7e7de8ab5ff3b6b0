// The boat under the main screen's top bar: at every boat level, at that level's zoom, the
// hull, the sail, the barrel and the crew on deck stay below the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManagers.h"
#include "core/AppServices.h"
#include "core/Game.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/MemberFishers.h"
#include "ui/UiManager.h"

namespace {

// Half the height of a crew figure's 120-unit icon, before the figure's and the zoom's scale.
constexpr float kFigureIconHalfHeight = 60.0f;

class BoatViewTest : public ::testing::Test {
  protected:
    BoatViewTest() {
        core::Services().contentDir = DEEPREEL_TEST_CONTENT_DIR;
        scene.SetService<engine::TweenRunner>(&tweens);
        scene.SetService<engine::TaskRunner>(&tasks);
        core::GameContext context;
        context.scene = &scene;
        game = app::MakeGame(context);
        game->Get<ui::UiManager>().Awake();
    }
    ~BoatViewTest() override { core::Services().contentDir.clear(); }

    engine::Scene scene;
    engine::TweenRunner tweens;
    engine::TaskRunner tasks;
    std::unique_ptr<core::Game> game;
};

TEST_F(BoatViewTest, TheTopBarLeavesTheBoatAndItsCrewInViewAtEveryBoatLevel) {
    engine::Node* canvas = scene.Root().FindDeep("gameCanvas");
    engine::Node* boats = scene.Root().FindDeep("boats");
    engine::Node* bar = scene.Root().FindDeep("uiTop");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(boats, nullptr);
    ASSERT_NE(bar, nullptr);
    // The lowest thing the bar holds at rest (the challenge counter shows only in a challenge).
    float barBottom = engine::WorldRect(*bar).y + engine::WorldRect(*bar).height;
    for (const char* part : {"money", "diamond", "seaProgress"}) {
        const engine::Node* node = bar->Find(part);
        ASSERT_NE(node, nullptr) << part;
        barBottom = std::min(barBottom, engine::WorldRect(*node).y);
    }

    fishing::MemberFishers crew;
    crew.Attach(scene.Root());
    ASSERT_NE(crew.Group(), nullptr);
    std::vector<int> everyone;
    for (int member = 0; member < 8; ++member) everyone.push_back(member);

    ASSERT_GT(boats->ChildCount(), 0u);
    for (std::size_t i = 0; i < boats->ChildCount(); ++i) {
        const int level = static_cast<int>(i) + 1;
        canvas->SetLocalScale(1.0f - 0.05f * static_cast<float>(i));
        if (i == 0) crew.Refresh(everyone, std::vector<std::string>(8));
        const engine::Node& boat = *boats->Child(i);
        const engine::Rect hull = engine::WorldRect(boat);
        EXPECT_LE(hull.y + hull.height, barBottom) << "boat level " << level;
        const engine::Node* barrel = boat.Find("barrel");
        ASSERT_NE(barrel, nullptr);
        const engine::Rect keg = engine::WorldRect(*barrel);
        EXPECT_LE(keg.y + keg.height, barBottom) << "barrel at boat level " << level;
        for (const auto& figure : crew.Group()->Children()) {
            EXPECT_LE(figure->Position().y + kFigureIconHalfHeight * figure->LossyScale().y,
                      barBottom)
                << figure->Name() << " at boat level " << level;
        }
    }
}

}  // namespace
