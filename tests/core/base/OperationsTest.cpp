/*
 * Calls the money and BaseUtils helpers by name through an OperationRegistry, the way a script
 * would, to check how loosely typed arguments are converted and which ones are refused. Each test
 * gets a freshly filled registry, but clocks and the random source still come from the shared
 * core::Services(), so tests lend local ones and take them back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AppServices.h"
#include "core/base/BaseUtilsOperations.h"
#include "core/money/MoneyOperations.h"
#include "engine/core/Random.h"
#include "engine/script/OperationRegistry.h"
#include "engine/time/Time.h"

using engine::script::OperationError;
using engine::script::OperationRegistry;
using engine::script::Value;

namespace {

class Operations : public testing::Test {
  protected:
    void SetUp() override {
        core::RegisterMoneyOperations(registry);
        core::RegisterBaseUtilsOperations(registry);
    }
    OperationRegistry registry;
};

TEST_F(Operations, MoneyTextTakesDecimalText) {
    EXPECT_EQ(registry.Call("GoldNum.GoldCountText", {"1234567"}), "1.23Mil");
    // 63 digits are three leading digits and twenty groups of three, far past any built-in
    // integer, so the amount has to travel as text.
    EXPECT_EQ(registry.Call("GoldNum.GoldCountText", {std::string(63, '1')}), "111.11OO");
    EXPECT_EQ(registry.Call("GoldNum.GoldCountText", {1000}), "1Kil");
    // Text already shortened with a unit is refused, and so is a boolean, which is not read as 1.
    EXPECT_THROW(registry.Call("GoldNum.GoldCountText", {"1.5Mil"}), OperationError);
    EXPECT_THROW(registry.Call("GoldNum.GoldCountText", {true}), OperationError);
    EXPECT_EQ(registry.Call("BaseUtils.GetMoneyUnitZeroNum", {17}), "1" + std::string(53, '0'));
    EXPECT_EQ(registry.Call("BaseUtils.GetMoneyUnit", {1, "\n"}), "\nMil");
}

TEST_F(Operations, ClockOperationsReadTheInjectedClocks) {
    engine::ManualWallClock wall(2.5);
    engine::Clock clock;
    core::Services().wallClock = &wall;
    core::Services().clock = &clock;
    EXPECT_EQ(registry.Call("BaseUtils.GetTimeStamp", {true}), 2);
    registry.Call("BaseUtils.StopGame", {});
    EXPECT_EQ(clock.TimeScale(), 0.0f);
    registry.Call("BaseUtils.StartGame", {});
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    core::Services().wallClock = nullptr;
    core::Services().clock = nullptr;

    EXPECT_EQ(registry.Call("BaseUtils.GetTime", {3725, 0}), "01:02:05");
    EXPECT_EQ(registry.Call("BaseUtils.GetDateTime", {"1767225600"}), "2026-01-01 08:00:00");
    // The two instants are one second apart across midnight at UTC+8. One is a number and the
    // other text, so both forms must mix in one call.
    EXPECT_EQ(registry.Call("BaseUtils.IsOneDay", {1767283199, "1767283200"}), false);
    EXPECT_EQ(registry.Call("BaseUtils.IsOneDay", {1767283200, 1767369599}), true);
}

TEST_F(Operations, ListAndTextOperations) {
    engine::Random random(5);
    core::Services().random = &random;
    const Value shuffled = registry.Call("BaseUtils.RandomSortList", {Value::array({1, "a", 3})});
    core::Services().random = nullptr;
    ASSERT_TRUE(shuffled.is_array());
    // The order is left unchecked; only the list's type and length must survive the shuffle.
    EXPECT_EQ(shuffled.size(), 3u);
    EXPECT_THROW(registry.Call("BaseUtils.RandomSortList", {5}), OperationError);

    EXPECT_EQ(registry.Call("BaseUtils.StripHtml", {"a<b>c</b>&nbsp;&nbsp;d"}), "ac d");
    EXPECT_EQ(registry.Call("BaseUtils.DeviceDescribe", {"x", "#fff"}), "<color=#fff>x</color>");
    // The answer depends on the machine, so only its type is checked.
    EXPECT_TRUE(registry.Call("BaseUtils.CheckInternet", {}).is_boolean());
}

}  // namespace
