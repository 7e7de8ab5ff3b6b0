// The treasure hunt: bottles only in the sea of the next fragment, one bottle at a time, the
// fragment counted once, the clue reel in the bag from the first fragment until the last, the
// reel's pages, the full map and the treasure paid once.
#include <gtest/gtest.h>

#include "FloatFixture.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "rewards/BagManager.h"
#include "rewards/DriftingBottle.h"

namespace {

using core::BagItemType;
using float_test::FloatFixture;

class TreasureHuntTest : public FloatFixture {
  protected:
    void InSea(int point) { core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, point); }

    // Touches the floating bottle and waits for the fragment view.
    void CatchBottle() {
        ASSERT_TRUE(Hunt().driftingBottle);
        Touch(Hunt().driftingBottle->Position());
        EXPECT_FALSE(Hunt().driftingBottle);
        Frames(1.5f);
        ASSERT_TRUE(Hunt().isShowFragment);
    }
};

TEST_F(TreasureHuntTest, ABottleComesOnlyInTheSeaOfTheNextFragmentAfterItsDelay) {
    InSea(2);  // the first fragment lies in sea 1
    StartGame();
    Frames(610.0f);
    EXPECT_FALSE(Hunt().driftingBottle);

    InSea(1);
    Hunt().CheckSeaCreateBottle();
    Frames(299.0f);
    EXPECT_FALSE(Hunt().driftingBottle);
    Frames(302.0f);
    ASSERT_TRUE(Hunt().driftingBottle);
    // It rests at its target, waiting.
    Frames(6.0f);
    const engine::Vec2 rest = Creater().driftingBottleTarget->Position();
    EXPECT_NEAR(Hunt().driftingBottle->Position().x, rest.x, 20.0f);
    EXPECT_NEAR(Hunt().driftingBottle->Position().y, rest.y, 20.0f);

    // A sea change takes the floating bottle away.
    InSea(3);
    Hunt().CheckSeaCreateBottle();
    Frames(1.0f / 60.0f);
    EXPECT_FALSE(Hunt().driftingBottle);
    EXPECT_EQ(Creater().boxContent->Find("driftingBottle"), nullptr);
}

TEST_F(TreasureHuntTest, OnlyOneBottleFloatsAtATimeAndNoneOnceTheMapIsWhole) {
    StartGame();
    engine::NodeHandle first = Creater().CreateDriftingBottle();
    engine::NodeHandle second = Creater().CreateDriftingBottle();
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(Creater().FloatingBoxCount(), 1);

    Hunt().CheckSeaCreateBottle();  // clears the bottle
    Frames(1.0f / 60.0f);
    Treasure().haveFragmentNum = Hunt().FragmentCount();
    Hunt().SendBottle();
    EXPECT_FALSE(Hunt().driftingBottle);
}

TEST_F(TreasureHuntTest, TheFirstFragmentAddsOneClueAndTellsTheStoryThenTheClue) {
    StartGame();
    Creater().CreateDriftingBottle();
    CatchBottle();
    EXPECT_EQ(CountItems(BagItemType::DriftingBottle), 0);  // the treasure's bottle opens instead
    Hunt().ReceiveFragment();
    Hunt().ReceiveFragment();  // a second press while the view closes
    EXPECT_EQ(Treasure().haveFragmentNum, 1);
    EXPECT_EQ(CountItems(BagItemType::FragmentClue), 1);
    EXPECT_TRUE(Hunt().treasureHuntBtn->IsActiveSelf());

    // A tap while the reel still unrolls is ignored; the story page is followed by one clue.
    Hunt().Next();
    Frames(1.1f);
    ASSERT_TRUE(Hunt().isCanNext);
    Hunt().Next();
    Frames(2.0f);
    ASSERT_TRUE(Hunt().isCanNext);
    EXPECT_TRUE(Hunt().isDismiss);
    Hunt().Next();
    Frames(1.2f);
    EXPECT_FALSE(Hunt().reel->IsActiveSelf());
    EXPECT_FALSE(Hunt().openDriftingBottlePanel->IsActiveSelf());
}

TEST_F(TreasureHuntTest, TheLastFragmentRemovesTheClueShowsTheMapAndTheTreasurePaysOnce) {
    StartGame();
    Treasure().haveFragmentNum = Hunt().FragmentCount() - 1;
    Bag().AddBagData(BagItemType::FragmentClue, core::FishBookType::Ordinary, 0, 0, 0, false,
                     core::GainType::SeaFishDouble);
    Creater().CreateDriftingBottle();
    CatchBottle();
    Hunt().ReceiveFragment();
    EXPECT_EQ(Treasure().haveFragmentNum, Hunt().FragmentCount());
    Frames(0.1f);
    EXPECT_EQ(CountItems(BagItemType::FragmentClue), 0);
    EXPECT_TRUE(Hunt().fullMap->IsActiveSelf());
    EXPECT_FALSE(Hunt().reel->IsActiveSelf());

    // The map cannot be closed during its two-second animation.
    Hunt().CloseFullMapPanel();
    EXPECT_TRUE(Hunt().fullMap->IsActiveSelf());
    Frames(2.0f);
    Hunt().CloseFullMapPanel();
    EXPECT_FALSE(Hunt().openDriftingBottlePanel->IsActiveSelf());

    const int diamonds = Manager().diamondsNum;
    Hunt().ReceiveTreasure();
    Hunt().ReceiveTreasure();
    Frames(1.0f);
    EXPECT_TRUE(Treasure().isReceiveReward);
    EXPECT_EQ(Manager().diamondsNum, diamonds + Treasure().reward.diamondsNum);
}

TEST_F(TreasureHuntTest, TheTreasureCannotBeClaimedBeforeTheMapIsWhole) {
    StartGame();
    Treasure().haveFragmentNum = 3;
    const int diamonds = Manager().diamondsNum;
    Hunt().ReceiveTreasure();
    Frames(1.0f);
    EXPECT_FALSE(Treasure().isReceiveReward);
    EXPECT_EQ(Manager().diamondsNum, diamonds);
}

TEST_F(TreasureHuntTest, APlainDriftingBottleGoesIntoTheBagOnce) {
    StartGame();
    engine::Node& bottle = scene_.Root().CreateChild("looseBottle");
    auto& collider = bottle.AddComponent<engine::CircleCollider>();
    collider.SetTag("Box");
    auto& component = bottle.AddComponent<rewards::DriftingBottle>();
    component.OnTriggerEnter(collider, *finger_);
    component.OnTriggerEnter(collider, *finger_);
    EXPECT_EQ(CountItems(BagItemType::DriftingBottle), 1);
    EXPECT_TRUE(bottle.IsDestroyed());
}

}  // namespace
