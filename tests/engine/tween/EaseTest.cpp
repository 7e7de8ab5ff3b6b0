/*
 * Checks the easing curves that turn progress from 0 to 1 into an eased value. A parameterised
 * suite holds the listed curves to the same exact end points, also for progress outside the range,
 * so a finished tween can land on its end value. Separate tests cover the overshoot of the back
 * curves, the stepping of the flash curve and the choice of default.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroAndEndsExactlyAtOne) {
    EXPECT_EQ(EaseValue(GetParam(), 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(GetParam(), -3.0f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 7.0f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EveryEase,
                         ::testing::Values(Ease::Default, Ease::Linear, Ease::InQuad, Ease::OutQuad,
                                           Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                                           Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                                           Ease::InOutSine, Ease::InBack, Ease::OutBack,
                                           Ease::InOutBack, Ease::Flash));

TEST(Ease, BackEasesOvershootOnTheirSide) {
    float lowest = 0;
    float highest = 0;
    // Leaves out 0 and 1, where the curves are pinned and cannot overshoot.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        lowest = std::min(lowest, EaseValue(Ease::InBack, t));
        highest = std::max(highest, EaseValue(Ease::OutBack, t));
    }
    EXPECT_LT(lowest, -0.05f);  // pulls back first
    EXPECT_GT(highest, 1.05f);  // goes past the end, then settles
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 4.0f), EaseValue(Ease::OutBack, 0.7f));
}

TEST(Ease, FlashFlickersBetweenStepsWhileAdvancing) {
    // Two flickers: the next step shows in the first half of each, the reached one after.
    EXPECT_EQ(EaseValue(Ease::Flash, 0.1f, 2), 0.5f);
    // Each flicker lasts 0.5: 0.3 is in the second half of the first, where the reached step is
    // still 0, and 0.6 opens the second flicker and shows 1.
    EXPECT_EQ(EaseValue(Ease::Flash, 0.3f, 2), 0.0f);
    EXPECT_EQ(EaseValue(Ease::Flash, 0.6f, 2), 1.0f);
    EXPECT_EQ(EaseValue(Ease::Flash, 0.9f, 2), 0.5f);
}

TEST(Ease, DefaultIsOutQuad) {
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_EQ(EaseValue(Ease::Default, 0.5f), 0.75f);
    EXPECT_EQ(EaseValue(Ease::Default, 0.3f), EaseValue(Ease::OutQuad, 0.3f));
}

}  // namespace
}  // namespace engine
