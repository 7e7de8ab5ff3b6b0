// Helpers every feature shares: time stamps and the game's calendar (days counted
// at UTC+8 whatever the device's zone), countdown texts, the pause switch of the
// game clock, the list shuffle, small text helpers, the network check, the
// scroll-to-item helper and the money unit helpers of the content screens.
//
// Time comes from core::Services().wallClock and the pause acts on
// core::Services().clock, so tests and scripted runs control both. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/DateTime.h"
#include "core/money/Money.h"
#include "core/money/MoneyUnit.h"
#include "engine/core/Random.h"

namespace engine {
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace core {

enum class SkillType : int;
enum class SkillValueUnit : int;
enum class TaskTitleType : int;
enum class TaskType : int;
enum class GainType : int;
struct LanguageData;

// The zone of the game's calendar days: UTC+8.
inline constexpr std::int64_t kCalendarOffsetSeconds = 8 * 3600;

class BaseUtils {
  public:
    BaseUtils() = delete;

    // --- money units ------------------------------------------------------------
    // 10^exponent(unit): Mil is 10^6, Std 10^53.
    static Money GetMoneyUnitZeroNum(MoneyUnit unit) { return core::GetMoneyUnitZeroNum(unit); }
    // prefix + the unit's name ("\nMil"); empty for Zero and unknown units.
    static std::string GetMoneyUnit(MoneyUnit unit, std::string_view prefix) {
        return core::GetMoneyUnit(unit, prefix);
    }
    // Counts the number in `text` from oldMoney to oldMoney + addNum: after 0.1 s,
    // change_speed values one 1/change_speed s apart (game clock). change_speed <= 0
    // shows nothing. Each value follows `prefix` ("Jackpot:"). See CountUpText.
    static void Change(const Money& oldMoney, const Money& addNum, int change_speed,
                       engine::Text& text, std::string prefix = {});

    // --- clock and calendar -----------------------------------------------------
    // Unix time now: whole seconds when bflag is true, milliseconds when false,
    // rounded to nearest with an exact half going to the even neighbour (1.5 s → 2,
    // 2.5 s → 2). The game always asks for seconds.
    static std::int64_t GetTimeStamp(bool bflag);
    // The calendar date and time at UTC+8 of decimal Unix seconds ("1767225600").
    // A text that is not a whole number reads as 0 (1970-01-01 08:00:00), so a
    // damaged stored day counts as long past; a warning is logged.
    static DateTime GetDateTime(std::string_view strLongTime);
    static DateTime GetDateTime(std::int64_t unixSeconds);
    // True when both fall on the same calendar day (year, month and day equal).
    static bool IsOneDay(const DateTime& t1, const DateTime& t2);
    // Countdown text of arrivedTime − nowTime (Unix seconds) as "HH:MM:SS"; whole
    // days are dropped (25 h reads "01:00:00"). An arrival already passed reads
    // "00:00:00".
    static std::string GetTime(std::int64_t arrivedTime, std::int64_t nowTime);
    // 1970-01-01 00:00 in the device's local zone plus TimeStamp milliseconds
    // (isMinSeconds) or seconds; fractions of a second are dropped.
    static DateTime StampToDatetime(float TimeStamp, bool isMinSeconds);

    // --- pause switch -----------------------------------------------------------
    // Stops the game clock (time scale 0): every timer and animation on it holds;
    // real-time effects keep running. Logs "暂停游戏".
    static void StopGame();
    // Sets the game clock back to speed 1. Logs "开始游戏".
    static void StartGame();

    // --- lists and texts --------------------------------------------------------
    // A new list of the same elements in random order: each element in turn is
    // inserted at a position drawn uniformly from 0 to the result's length (both
    // included). The input is not changed.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list, engine::Random& random);
    // The same with the app's random generator, so a seeded run repeats.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        return RandomSortList(list, AppRandom());
    }
    // Removes markup tags ("<b>", "</color>") and turns each run of "&nbsp;" into
    // one blank: "a<b>c</b>&nbsp;&nbsp;d" gives "ac d".
    static std::string StripHtml(std::string_view text);
    // The text wrapped in a colour tag: "<color=" + color + ">" + describe + "</color>".
    static std::string DeviceDescribe(std::string_view describe, std::string_view color);

    // --- skill texts (defined in SkillTexts.cpp, which has the details) ----------
    // The per-level number with its unit mark ("5%", "2x", "2h").
    static std::string GetSkillsValueText(SkillValueUnit unit, float value);
    // The total at a level in brackets ("(+10%)").
    static std::string GetSkillsAddValueText(SkillValueUnit unit, float value, int level);
    // The sentence of a kind around a value text, in the language in use.
    static std::string GetSkillsMessage(SkillType skillType, std::string_view valueText);

    // --- task texts (defined in TaskTexts.cpp) -----------------------------------
    // Element `type` of the text table's task titles; empty past the list's end.
    static std::string GetTaskTitle(TaskTitleType type);
    // The description of a main task of a kind with goal `target`, in the language in
    // use ("Catch 10 fish"); empty for a kind the game does not know.
    static std::string GetTaskMessage(TaskType type, int target);

    // --- boost texts (defined in GainTexts.cpp) ----------------------------------
    // What an ad-gain boost of a kind does, with its minutes (and its number of extra
    // anglers) filled in, in the language in use; empty for a kind the game does not know
    // or while no language is loaded.
    static std::string GetGainTypeMessage(GainType type);
    // The same from a given text table.
    static std::string GetGainTypeMessage(GainType type, const LanguageData& texts);

    // --- device -----------------------------------------------------------------
    // True while a network interface other than loopback is up and running with an
    // address (carrier data or local network).
    static bool CheckInternet();

    // --- scroll views -----------------------------------------------------------
    // Scrolls the list so that the item comes into view: the normalised position
    // glides to NevigateTarget(...) over 0.8 s on the game clock.
    static void Nevigate(engine::Node& item, engine::ScrollView& scrollRect, engine::Node& viewport,
                         engine::Node& content);

    // The app's random generator, or a clock-seeded one when the app has none.
    static engine::Random& AppRandom();
};

template <class T>
std::vector<T> BaseUtils::RandomSortList(const std::vector<T>& list, engine::Random& random) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& element : list) {
        const int position = random.RangeInt(0, static_cast<int>(result.size()) + 1);
        result.insert(result.begin() + position, element);
    }
    return result;
}

}  // namespace core
