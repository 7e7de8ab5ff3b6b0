// The floating boxes: timers anchored to stored times, boxes drifting and steering, caught by the
// finger into the bag exactly once, lost to the exit band.
#include <cctype>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FloatFixture.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "fishing/ObjectPool.h"
#include "rewards/Box.h"

namespace {

using core::BagItemType;
using core::PlayerPrefsUtils;
using float_test::FloatFixture;

class BoxCreaterTest : public FloatFixture {
  protected:
    std::int64_t Now() const { return core::BaseUtils::GetTimeStamp(true); }
};

// --- the timer anchor ---------------------------------------------------------------------------

struct AnchorCase {
    const char* name;
    std::int64_t offsetFromNow;  // stored = now + offset; 0 means "nothing stored"
    bool damaged;                // stored text that is no number
    float expectedTimer;
    bool reanchored;  // the key now holds now - 1
};

std::string AnchorCaseName(const ::testing::TestParamInfo<AnchorCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

class BoxAnchorTest : public BoxCreaterTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(BoxAnchorTest, StartsTheTimerFromTheStoredTime) {
    const AnchorCase& c = GetParam();
    const std::int64_t now = Now();
    if (c.damaged) {
        prefs_.SetString(core::Key::lastCreateMoneyTime, "12ab");
    } else if (c.offsetFromNow != 0) {
        PlayerPrefsUtils::SetLong(core::Key::lastCreateMoneyTime, now + c.offsetFromNow);
    }
    const float timer = rewards::BoxCreater::InitCreateTime(core::Key::lastCreateMoneyTime,
                                                            core::Config::moneyBoxTime);
    EXPECT_FLOAT_EQ(timer, c.expectedTimer) << c.name;
    if (c.reanchored) {
        EXPECT_EQ(PlayerPrefsUtils::GetLong(core::Key::lastCreateMoneyTime), now - 1) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, BoxAnchorTest,
    ::testing::Values(AnchorCase{"first start", 0, false, 1.0f, true},
                      AnchorCase{"100 s ago wraps past one period", -100, false, 12.0f, false},
                      AnchorCase{"a whole day ago", -86400, false, 86400 % 88, false},
                      AnchorCase{"damaged text", 0, true, 1.0f, true},
                      AnchorCase{"in the future (clock set back)", 5000, false, 1.0f, true}),
    AnchorCaseName);

// --- creation on the timers ---------------------------------------------------------------------

TEST_F(BoxCreaterTest, FirstMoneyBoxComesOneSecondBeforeItsPeriodAndNoBurstAfterAnAbsence) {
    StartGame();
    EXPECT_EQ(Creater().FloatingBoxCount(), 0);
    Frames(86.5f);
    EXPECT_EQ(Creater().FloatingBoxCount(), 0);
    Frames(1.0f);
    EXPECT_EQ(Creater().FloatingBoxCount(), 1);
    EXPECT_LE(Now() - PlayerPrefsUtils::GetLong(core::Key::lastCreateMoneyTime), 1);

    // Closed for three hours: after the restart no box is owed for the closed time.
    game_.reset();
    wallClock_.Advance(3 * 3600.0 + 30.0);
    StartGame();
    EXPECT_EQ(Creater().FloatingBoxCount(), 0);
    EXPECT_NEAR(Creater().moneyBoxTimer, std::fmod(3.0f * 3600.0f + 30.0f, 88.0f), 1.5f);
}

TEST_F(BoxCreaterTest, EveryKindOfBoxIsCreatedAndEveryCreationRewritesTheMoneyTime) {
    StartGame();
    const std::int64_t moneyAnchor = PlayerPrefsUtils::GetLong(core::Key::lastCreateMoneyTime);
    const std::int64_t diamondAnchor = PlayerPrefsUtils::GetLong(core::Key::lastCreateDiamondTime);
    Creater().moneyBoxTimer = -1000.0f;  // keep money boxes out of the way
    Creater().diamondBoxTimer = core::Config::diamondBoxTime - 0.01f;
    Frames(1.0f / 60.0f);
    ASSERT_EQ(Creater().FloatingBoxCount(), 1);
    EXPECT_FLOAT_EQ(Creater().diamondBoxTimer, 0.0f);
    EXPECT_EQ(PlayerPrefsUtils::GetLong(core::Key::lastCreateDiamondTime), diamondAnchor);
    EXPECT_GT(PlayerPrefsUtils::GetLong(core::Key::lastCreateMoneyTime), moneyAnchor);

    Creater().good1BoxTimer = core::Config::good1BoxTime;
    Creater().good2BoxTimer = core::Config::good2BoxTime;
    Creater().good3BoxTimer = core::Config::good3BoxTime;
    Frames(1.0f / 60.0f);
    EXPECT_EQ(Creater().FloatingBoxCount(), 4);
}

// --- drift, catch, exit -------------------------------------------------------------------------

TEST_F(BoxCreaterTest, ABoxDriftsDownTowardTheBottomBand) {
    StartGame();
    engine::Node* box = Creater().CreateBox(Creater().moneyBox).Get();
    ASSERT_NE(box, nullptr);
    const engine::Vec2 start = box->LocalPosition();
    EXPECT_FLOAT_EQ(start.y, Creater().top->LocalPosition().y);
    Frames(4.0f);
    EXPECT_LT(box->LocalPosition().y, start.y - 150.0f);
    // The heading froze after three seconds of steering.
    const float heading = box->LocalRotation();
    Frames(1.0f);
    EXPECT_FLOAT_EQ(box->LocalRotation(), heading);
}

TEST_F(BoxCreaterTest, ATouchedBoxBecomesExactlyOneBagItemOfItsKind) {
    StartGame();
    const std::size_t before = Items().size();
    engine::NodeHandle box = Creater().CreateBox(Creater().good2Box);
    Frames(0.1f);
    const engine::Vec2 where = box->Position();
    Touch(where);
    ASSERT_EQ(Items().size(), before + 1);
    EXPECT_EQ(Items().back().type, BagItemType::GoodLevel2);
    EXPECT_GT(Items().back().openTime, 0);
    EXPECT_FALSE(box->IsActiveSelf());  // back in the pool
    // A second touch where it was, and a stray second contact on the caught box, pay nothing.
    Touch(where);
    box->GetComponent<rewards::Box>()->OnTriggerEnter(*finger_, *finger_);
    EXPECT_EQ(Items().size(), before + 1);
    EXPECT_EQ(Creater().FloatingBoxCount(), 0);
}

TEST_F(BoxCreaterTest, ABoxLeavingThroughTheExitBandGivesNothingAndIsReused) {
    StartGame();
    const std::size_t before = Items().size();
    engine::NodeHandle box = Creater().CreateBox(Creater().moneyBox);
    box->SetLocalPosition({540.0f, -240.0f});
    Frames(2.0f / 60.0f);
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_EQ(Items().size(), before);
    // The pool hands the same object out again, catchable once more.
    engine::NodeHandle again = Creater().CreateBox(Creater().moneyBox);
    EXPECT_EQ(again.Get(), box.Get());
    Frames(0.1f);
    Touch(again->Position());
    EXPECT_EQ(Items().size(), before + 1);
    EXPECT_EQ(Items().back().type, BagItemType::Money);
}

}  // namespace
