/*
 * Supplies shared time, calendar, pause and text helpers that keep no game state of their own.
 * Time readings come from one clock source as fractional seconds, are rounded to whole stamps, and
 * become calendar dates through a fixed zone offset or the device's. Clocks and the random
 * generator are looked up in Services() at each call, so a replaced service takes effect at once;
 * the wall clock and the generator have local fallbacks, while pausing without a game clock only
 * logs. Damaged or extreme input is brought into range before it is cast or formatted.
 */
#include "core/base/BaseUtils.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "core/AppServices.h"
#include "core/money/CountUpText.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/time/Time.h"

namespace core {
namespace {

// Doubles this large are whole numbers already, so no rounding is lost by stopping short of the
// integer limit.
constexpr double kInt64Limit = 9.2e18;  // just inside ±2^63, so casts stay defined

// Nearest whole number, an exact half going to the even neighbour. Independent of
// the floating-point rounding mode in force.
std::int64_t RoundHalfToEven(double value) {
    // NaN and both infinities give 0; finite values past the limit saturate instead.
    if (!std::isfinite(value)) return 0;
    if (value >= kInt64Limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kInt64Limit) return std::numeric_limits<std::int64_t>::min();
    const double below = std::floor(value);
    const double fraction = value - below;
    auto whole = static_cast<std::int64_t>(below);
    // The fraction is measured up from the floor, so negatives follow the same rule: -2.5 has
    // floor -3, which is odd, and becomes -2, while -1.5 has floor -2 and stays. An odd negative
    // leaves -1 from % 2, hence the test against 0 and not for 1.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return whole;
}

double NowUnixSeconds() {
    if (const engine::WallClock* clock = Services().wallClock) return clock->NowUnixSeconds();
    static const engine::SystemWallClock systemClock;
    return systemClock.NowUnixSeconds();
}

// Expects a part that isn't negative, which GetTime ensures by clamping first: 7 gives "07", 12
// gives "12".
std::string TwoDigits(std::int64_t part) {
    std::string text = std::to_string(part);
    return part < 10 ? "0" + text : text;
}

// The zone offset of the device at the Unix epoch, in seconds east of UTC.
std::int64_t LocalOffsetAtEpoch() {
    // In a zone that was at UTC+8 then, the local fields read 08:00 on 1 January 1970, and timegm
    // turns them into 28800. Today's offset or summer time plays no part.
    const std::time_t epoch = 0;
    std::tm local{};
    if (!localtime_r(&epoch, &local)) return 0;
    // The local calendar fields read back as if they were UTC give the offset.
    return static_cast<std::int64_t>(timegm(&local));
}

}  // namespace

void BaseUtils::Change(const Money& oldMoney, const Money& addNum, int change_speed,
                       engine::Text& text, std::string prefix) {
    engine::Node& node = text.GetNode();
    // Reuses the counter already on the node, so repeated calls don't pile up components that
    // would all write to the same text.
    auto* counter = node.GetComponent<CountUpText>();
    if (!counter) counter = &node.AddComponent<CountUpText>();
    counter->Start(oldMoney, addNum, change_speed, std::move(prefix));
}

std::int64_t BaseUtils::GetTimeStamp(bool bflag) {
    const double seconds = NowUnixSeconds();
    return RoundHalfToEven(bflag ? seconds : seconds * 1000.0);
}

DateTime BaseUtils::GetDateTime(std::string_view strLongTime) {
    std::string_view text = strLongTime;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes neither leading blanks nor a plus sign, so both are removed beforehand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The end check rejects partly numeric text: "12ab" parses as 12 but stops at "a". That is
    // also why seconds is set back to 0 below.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        engine::LogWarning("time stamp is not a whole number of seconds; read as 0: " +
                           std::string(strLongTime.substr(0, 40)));
        seconds = 0;
    }
    return GetDateTime(seconds);
}

DateTime BaseUtils::GetDateTime(std::int64_t unixSeconds) {
    return DateTimeFromUnixSeconds(unixSeconds, kCalendarOffsetSeconds);
}

// Compares calendar fields, so both dates must have been made with the same zone offset for the
// answer to mean anything.
bool BaseUtils::IsOneDay(const DateTime& t1, const DateTime& t2) {
    return t1.year == t2.year && t1.month == t2.month && t1.day == t2.day;
}

std::string BaseUtils::GetTime(std::int64_t arrivedTime, std::int64_t nowTime) {
    std::int64_t seconds = 0;
    // The subtraction can only overflow when the two times have opposite signs and lie far apart.
    // A far future arrival then counts as the longest wait, a far past one as 0.
    if (__builtin_sub_overflow(arrivedTime, nowTime, &seconds)) {
        seconds = arrivedTime > nowTime ? std::numeric_limits<std::int64_t>::max() : 0;
    }
    if (seconds < 0) seconds = 0;
    // 90061 seconds are 25 h 1 min 1 s; 25 % 24 leaves 1, so the text is "01:01:01".
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds % 60);
}

DateTime BaseUtils::StampToDatetime(float TimeStamp, bool isMinSeconds) {
    double seconds = static_cast<double>(TimeStamp);
    if (isMinSeconds) seconds /= 1000.0;
    if (!std::isfinite(seconds)) seconds = 0.0;
    // Clamped while still a double, because casting a value outside the integer's range is
    // undefined. NaN was replaced above, since clamping would let it through.
    seconds = std::clamp(seconds, static_cast<double>(kMinDateTimeSeconds),
                         static_cast<double>(kMaxDateTimeSeconds));
    return DateTimeFromUnixSeconds(static_cast<std::int64_t>(std::floor(seconds)),
                                   LocalOffsetAtEpoch());
}

void BaseUtils::StopGame() {
    engine::LogDebug("暂停游戏");
    if (engine::Clock* clock = Services().clock) clock->SetTimeScale(0.0f);
}

// Sets the speed and does not count calls, so one StartGame ends the pause however many StopGame
// calls came before.
void BaseUtils::StartGame() {
    engine::LogDebug("开始游戏");
    if (engine::Clock* clock = Services().clock) clock->SetTimeScale(1.0f);
}

std::string BaseUtils::StripHtml(std::string_view text) {
    // A tag is "<", at least one character other than ">", then ">". Scanned by
    // hand: the same rule as a regular expression, without its recursion on long input.
    std::string untagged;
    untagged.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // "<>" and a "<" with no later ">" are kept as ordinary text. Otherwise everything up to
        // the first ">" goes, even a second "<" in between.
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] != '>') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        untagged.push_back(text[i]);
        ++i;
    }
    // Blanks are handled in a second pass over the untagged text, so a tag between two of them
    // doesn't split the run: "&nbsp;<b>&nbsp;" gives one blank.
    constexpr std::string_view kNbsp = "&nbsp;";
    std::string out;
    out.reserve(untagged.size());
    for (std::size_t i = 0; i < untagged.size();) {
        if (untagged.compare(i, kNbsp.size(), kNbsp) == 0) {
            while (untagged.compare(i, kNbsp.size(), kNbsp) == 0) i += kNbsp.size();
            out.push_back(' ');
            continue;
        }
        out.push_back(untagged[i]);
        ++i;
    }
    return out;
}

std::string BaseUtils::DeviceDescribe(std::string_view describe, std::string_view color) {
    std::string text;
    // The 16 covers the fixed markup: 7 for "<color=", 1 for ">" and 8 for "</color>".
    text.reserve(describe.size() + color.size() + 16);
    text.append("<color=").append(color).append(">").append(describe).append("</color>");
    return text;
}

engine::Random& BaseUtils::AppRandom() {
    if (engine::Random* random = Services().random) return *random;
    // Seeded once, at the first call that finds no app generator; later calls continue the same
    // sequence. Milliseconds let runs begun within the same second differ.
    static engine::Random fallback(static_cast<std::uint64_t>(GetTimeStamp(false)));
    return fallback;
}

}  // namespace core
