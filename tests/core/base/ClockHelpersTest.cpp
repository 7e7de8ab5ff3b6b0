/*
 * Checks the time helpers of BaseUtils against fixed instants: timestamps read from a wall clock,
 * calendar dates kept eight hours ahead of UTC, day comparison, countdown texts and the pausing of
 * the game clock. Clocks reach the helpers through pointers in core::Services(), which outlives a
 * single test, as does the log sink. A test that points either at a local object must therefore
 * clear it before that object goes out of scope, or a later test would use a dead one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/AppServices.h"
#include "core/base/BaseUtils.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using core::BaseUtils;
using core::DateTime;

namespace {

constexpr std::int64_t kNewYear2026Utc = 1767225600;  // 2026-01-01 00:00:00 UTC

// Lends its own clock to the services for one test. TearDown runs before the member is destroyed,
// so the services never keep a pointer to a dead clock.
class WithWallClock : public testing::Test {
  protected:
    void SetUp() override { core::Services().wallClock = &wall; }
    void TearDown() override { core::Services().wallClock = nullptr; }
    engine::ManualWallClock wall;
};

TEST_F(WithWallClock, TimeStampRoundsHalvesToEven) {
    // 2.5 is the telling case: rounding halves up would give 3, while half to even gives 2. Its
    // neighbours 2.4999 and 2.5001 show that only exact halves get this treatment.
    const std::vector<std::pair<double, std::int64_t>> cases = {
        {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {-1.5, -2}};
    for (const auto& [now, seconds] : cases) {
        wall.Set(now);
        EXPECT_EQ(BaseUtils::GetTimeStamp(true), seconds) << now;
    }
    // A quarter second is exact in a double even at this magnitude, so the milliseconds can be
    // compared for equality.
    wall.Set(static_cast<double>(kNewYear2026Utc) + 0.25);
    EXPECT_EQ(BaseUtils::GetTimeStamp(false), kNewYear2026Utc * 1000 + 250);
}

TEST(ClockHelpers, TimeStampFallsBackToTheSystemClock) {
    core::Services().wallClock = nullptr;
    // The bound is 2024-12-31, so the test needs only a roughly correct machine clock.
    EXPECT_GT(BaseUtils::GetTimeStamp(true), kNewYear2026Utc - 366 * 86400);
}

TEST(ClockHelpers, CalendarIsKeptAtUtcPlusEight) {
    EXPECT_EQ(BaseUtils::GetDateTime("0"), (DateTime{1970, 1, 1, 8, 0, 0}));
    EXPECT_EQ(BaseUtils::GetDateTime(std::to_string(kNewYear2026Utc)),
              (DateTime{2026, 1, 1, 8, 0, 0}));
    // One second before the epoch is still 1 January at UTC+8, so negative input must borrow from
    // the hour, not cut towards zero.
    EXPECT_EQ(BaseUtils::GetDateTime(-1), (DateTime{1970, 1, 1, 7, 59, 59}));
    EXPECT_EQ(BaseUtils::GetDateTime(1709164800), (DateTime{2024, 2, 29, 8, 0, 0}));
    // 2100 is no leap year: the day after 28 February is 1 March. Taking off eight hours makes the
    // local time exactly midnight.
    EXPECT_EQ(BaseUtils::GetDateTime(4107542400 - 8 * 3600), (DateTime{2100, 3, 1, 0, 0, 0}));
    // Far outside the calendar's range the dates clamp instead of wrapping.
    EXPECT_EQ(BaseUtils::GetDateTime(std::numeric_limits<std::int64_t>::max()),
              (DateTime{9999, 12, 31, 23, 59, 59}));
    // The lower end still carries the eight hours, while the upper end stops at the last second of
    // 9999 and does not spill into the next year.
    EXPECT_EQ(BaseUtils::GetDateTime(std::numeric_limits<std::int64_t>::min()),
              (DateTime{1, 1, 1, 8, 0, 0}));
}

TEST(ClockHelpers, DamagedTimeStampTextReadsAsTheEpoch) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // Each text fails differently: empty, no digits, trailing letters, a fraction, and more digits
    // than 64 bits hold.
    for (const char* bad : {"", "abc", "12x", "1.5", "99999999999999999999999"}) {
        EXPECT_EQ(BaseUtils::GetDateTime(bad), BaseUtils::GetDateTime(0)) << bad;
    }
    engine::SetLogSink(nullptr);
    EXPECT_EQ(BaseUtils::GetDateTime(" 60 "), (DateTime{1970, 1, 1, 8, 1, 0}));
}

TEST(ClockHelpers, DaysTurnAtSixteenHundredUtc) {
    // 16:00 UTC is midnight at UTC+8, where the game day changes.
    const std::int64_t sixteen = kNewYear2026Utc + 16 * 3600;
    EXPECT_FALSE(
        BaseUtils::IsOneDay(BaseUtils::GetDateTime(sixteen - 1), BaseUtils::GetDateTime(sixteen)));
    // 15:00 and 23:59 UTC share a UTC day but not a game day.
    EXPECT_FALSE(
        BaseUtils::IsOneDay(BaseUtils::GetDateTime(kNewYear2026Utc + 15 * 3600),
                            BaseUtils::GetDateTime(kNewYear2026Utc + 23 * 3600 + 59 * 60)));
    EXPECT_TRUE(BaseUtils::IsOneDay(BaseUtils::GetDateTime(sixteen),
                                    BaseUtils::GetDateTime(sixteen + 86399)));
    // Same day of the month in another month is another day.
    EXPECT_FALSE(BaseUtils::IsOneDay(DateTime{2026, 1, 5}, DateTime{2026, 2, 5}));
}

TEST(ClockHelpers, CountdownTexts) {
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> cases = {
        {3725, 0, "01:02:05"},
        {kNewYear2026Utc + 9, kNewYear2026Utc, "00:00:09"},
        {25 * 3600, 0, "01:00:00"},  // whole days are dropped
        {23 * 3600 + 59 * 60 + 59, 0, "23:59:59"},
        {10 * 3600 + 10 * 60 + 10, 0, "10:10:10"},
        {0, 0, "00:00:00"},
        {0, 5, "00:00:00"},  // already arrived
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
         "00:00:00"},
    };
    // The arrival time comes first and only the difference counts: 3725 - 0 is 3600 + 120 + 5
    // seconds, hence 01:02:05.
    for (const auto& [arrived, now, text] : cases) {
        EXPECT_EQ(BaseUtils::GetTime(arrived, now), text) << arrived << " - " << now;
    }
    // Overflowing differences still give a well-formed text.
    EXPECT_EQ(BaseUtils::GetTime(std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min())
                  .size(),
              8u);
}

TEST(ClockHelpers, StopAndStartGameDriveTheGameClock) {
    engine::Clock clock;
    core::Services().clock = &clock;
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Debug) lines.emplace_back(line);
    });
    BaseUtils::StopGame();
    EXPECT_EQ(clock.TimeScale(), 0.0f);
    EXPECT_EQ(clock.Advance(0.5f).gameDeltaSeconds, 0.0f);
    BaseUtils::StartGame();
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    // The sink holds a reference to the local lines, so it has to go before they do.
    engine::SetLogSink(nullptr);
    core::Services().clock = nullptr;
    EXPECT_EQ(lines, (std::vector<std::string>{"暂停游戏", "开始游戏"}));
    BaseUtils::StopGame();  // without a clock: only the log line
}

}  // namespace
