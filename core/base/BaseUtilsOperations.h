// The BaseUtils operations scripts can call, those whose arguments are plain values.
#pragma once

namespace engine::script {
class OperationRegistry;
}

namespace core {

// Registers, as "BaseUtils.<name>": GetTimeStamp(bool) → number; GetDateTime(text)
// and StampToDatetime(number, bool) → "YYYY-MM-DD HH:MM:SS"; IsOneDay(seconds,
// seconds) → bool, each argument Unix seconds as a number or decimal text;
// GetTime(number, number) → text; StopGame(); StartGame(); RandomSortList(list) →
// list; StripHtml(text), DeviceDescribe(text, text) → text; CheckInternet() → bool.
void RegisterBaseUtilsOperations(engine::script::OperationRegistry& registry);

}  // namespace core
