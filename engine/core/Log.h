// The engine's log: one line per message to stderr, with a replaceable sink so
// tests and the scenario runner can capture lines. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes one line. Debug lines are dropped unless SetLogVerbose(true).
void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view message) {
    Log(LogLevel::Debug, message);
}
inline void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

// Replaces the sink (nullptr restores stderr); returns the previous one.
LogSink SetLogSink(LogSink sink);
void SetLogVerbose(bool verbose);

}  // namespace engine
