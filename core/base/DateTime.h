// A calendar date and wall-clock time, the answer to "which day is it" questions
// (daily tasks, the sign-in). Conversions from Unix seconds at a fixed offset, so
// the game's calendar days do not follow the device's zone.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
    // "2026-01-01 08:00:00".
    std::string ToString() const;
};

// Unix seconds that DateTime can hold: 0001-01-01 00:00:00 to 9999-12-31 23:59:59 at
// UTC. Conversions clamp to this range rather than wrap.
inline constexpr std::int64_t kMinDateTimeSeconds = -62135596800;
inline constexpr std::int64_t kMaxDateTimeSeconds = 253402300799;

// The date and time `offsetSeconds` east of UTC at the Unix time `unixSeconds`.
DateTime DateTimeFromUnixSeconds(std::int64_t unixSeconds, std::int64_t offsetSeconds = 0);

}  // namespace core
