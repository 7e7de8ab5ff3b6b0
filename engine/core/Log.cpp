/*
 * Sends each message either to the installed sink or, when there is none, to stderr with a level
 * prefix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Built on first use, so logging during another file's static initialization still finds a
// constructed sink.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

bool& Verbose() {
    static bool verbose = false;
    return verbose;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    // An installed sink gets debug lines even when verbose is off.
    if (level == LogLevel::Debug && !Verbose() && !Sink()) return;
    if (Sink()) {
        Sink()(level, message);
        return;
    }
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

LogSink SetLogSink(LogSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void SetLogVerbose(bool verbose) {
    Verbose() = verbose;
}

}  // namespace engine
