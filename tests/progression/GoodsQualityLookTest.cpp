// The good panel wears its good's quality: the level's background, the progress bar and both
// buttons change with it, not only the name and the icon's frame.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/Game.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "progression/GoodsManager.h"
#include "tests/support/ShippedGameFixture.h"

namespace {

// Recolours a hand-built panel once per quality through the game's GoodsManager and compares the
// colours left on its images. The tree must stand before the first call, and its node names and
// nesting must match the paths that ColourOf reads back. All three passes reuse the same nodes, so
// each colour is collected before the next quality overwrites it.
class GoodsQualityLookTest : public testsupport::ShippedGameFixture {};

// Needs a node at that path, relative to the body, that carries an Image.
engine::Color ColourOf(engine::Node& body, const char* path) {
    return body.Find(path)->GetComponent<engine::Image>()->color;
}

TEST_F(GoodsQualityLookTest, LevelBarAndButtonsFollowTheQuality) {
    BeginGame();
    engine::Node content("content");
    engine::Node& body = content.CreateChild("body");
    body.CreateChild("nameText").AddComponent<engine::Text>();
    for (const char* path : {"iconBg", "levelBg"})
        body.CreateChild(path).AddComponent<engine::Image>();
    body.CreateChild("progress").CreateChild("fill").AddComponent<engine::Image>();
    for (const char* button : {"upgradeGood", "equipGood"}) {
        body.CreateChild(button).CreateChild("face").AddComponent<engine::Image>();
    }

    // Sets drop repeats, so three entries after three qualities prove that no two share a colour.
    std::set<std::tuple<float, float, float>> levels, bars, buttons;
    // Alpha is left out: looks differing only in opacity count as one.
    const auto key = [](engine::Color c) { return std::tuple{c.r, c.g, c.b}; };
    for (const auto quality :
         {core::GoodsQuality::Ordinary, core::GoodsQuality::Superior, core::GoodsQuality::Epic}) {
        game_->Get<progression::GoodsManager>().SetQualityImage(&content, quality);
        EXPECT_EQ(ColourOf(body, "upgradeGood/face"), ColourOf(body, "equipGood/face"));
        levels.insert(key(ColourOf(body, "levelBg")));
        bars.insert(key(ColourOf(body, "progress/fill")));
        buttons.insert(key(ColourOf(body, "upgradeGood/face")));
    }
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_EQ(bars.size(), 3u);
    EXPECT_EQ(buttons.size(), 3u);
}

}  // namespace
