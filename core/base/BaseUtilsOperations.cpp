/*
 * Publishes a set of BaseUtils helpers to scripts under string names. The wrappers hold no state:
 * each converts script values to the helper's argument types, calls it and returns a plain value,
 * so dates leave as text through ToString. StopGame and StartGame act on the shared game clock, so
 * a pause set by a script stays until something starts the clock again.
 */
#include "core/base/BaseUtilsOperations.h"

#include <string>

#include "core/base/BaseUtils.h"
#include "engine/script/OperationRegistry.h"

namespace core {

void RegisterBaseUtilsOperations(engine::script::OperationRegistry& registry) {
    using engine::script::Arguments;
    using engine::script::OperationError;
    using engine::script::Value;

    registry.Add("BaseUtils.GetTimeStamp",
                 [](bool bflag) { return BaseUtils::GetTimeStamp(bflag); });
    registry.Add("BaseUtils.GetDateTime", [](const std::string& strLongTime) {
        return BaseUtils::GetDateTime(strLongTime).ToString();
    });
    // Both arguments pass through the UTC+8 calendar before the comparison, so the day changes at
    // 16:00 UTC: 1767283199 and 1767225600 are the same day, 1767283200 is the next.
    registry.Add("BaseUtils.IsOneDay", [](const std::string& t1, const std::string& t2) {
        return BaseUtils::IsOneDay(BaseUtils::GetDateTime(t1), BaseUtils::GetDateTime(t2));
    });
    registry.Add("BaseUtils.GetTime", [](std::int64_t arrivedTime, std::int64_t nowTime) {
        return BaseUtils::GetTime(arrivedTime, nowTime);
    });
    registry.Add("BaseUtils.StampToDatetime", [](float TimeStamp, bool isMinSeconds) {
        return BaseUtils::StampToDatetime(TimeStamp, isMinSeconds).ToString();
    });
    registry.Add("BaseUtils.StopGame", [] { BaseUtils::StopGame(); });
    registry.Add("BaseUtils.StartGame", [] { BaseUtils::StartGame(); });
    registry.Register("BaseUtils.RandomSortList", [](const Arguments& args) -> Value {
        // This operation receives its raw arguments because list elements may be of mixed types,
        // so the count and the type are checked here by hand.
        if (args.size() != 1 || !args[0].is_array()) {
            throw OperationError("BaseUtils.RandomSortList takes one list");
        }
        const std::vector<Value> list = args[0].get<std::vector<Value>>();
        return Value(BaseUtils::RandomSortList(list));
    });
    registry.Add("BaseUtils.StripHtml",
                 [](const std::string& text) { return BaseUtils::StripHtml(text); });
    registry.Add("BaseUtils.DeviceDescribe",
                 [](const std::string& describe, const std::string& color) {
                     return BaseUtils::DeviceDescribe(describe, color);
                 });
    registry.Add("BaseUtils.CheckInternet", [] { return BaseUtils::CheckInternet(); });
}

}  // namespace core
