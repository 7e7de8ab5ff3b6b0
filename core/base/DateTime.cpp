/*
 * Turns Unix seconds into calendar fields and text using integer arithmetic alone, without the
 * system's time zone data. A conversion clamps and shifts the time, splits it into whole days and
 * a second of the day, and derives the date from the day number. Floor division keeps the split
 * valid before 1970.
 */
#include "core/base/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace core {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// C++ division truncates toward zero, which would put times before 1970 in the wrong day: -1 /
// 86400 is 0, while the floor is -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 to a proleptic Gregorian date (the era-based algorithm:
// 400-year eras of 146097 days, years starting in March so leap days fall last).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves day 0 from 1970-01-01 to 0000-03-01, where an era begins.
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // The three corrections take out leap days so that the last day of a leap cycle stays in its
    // year: day 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March follow a 153-days-per-five-months pattern: day 31 gives (155 + 2) / 153 =
    // 1, which is April, and the next line makes it the 1st.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the March-based year, so they belong to the following calendar
    // year.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

std::string DateTime::ToString() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

DateTime DateTimeFromUnixSeconds(std::int64_t unixSeconds, std::int64_t offsetSeconds) {
    // Clamp both before adding so the sum cannot overflow.
    offsetSeconds = std::clamp<std::int64_t>(offsetSeconds, -kSecondsPerDay, kSecondsPerDay);
    std::int64_t local = std::clamp(unixSeconds, kMinDateTimeSeconds, kMaxDateTimeSeconds);
    // The offset can push a time near either end out of range again, hence the second clamp.
    local = std::clamp(local + offsetSeconds, kMinDateTimeSeconds, kMaxDateTimeSeconds);
    const std::int64_t days = FloorDiv(local, kSecondsPerDay);
    // Stays within 0..86399 even for negative times: -1 gives day -1 and second 86399, which is
    // 1969-12-31 23:59:59.
    const std::int64_t secondOfDay = local - days * kSecondsPerDay;
    DateTime out;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(secondOfDay / 3600);
    out.minute = static_cast<int>(secondOfDay / 60 % 60);
    out.second = static_cast<int>(secondOfDay % 60);
    return out;
}

}  // namespace core
