// Collects the log lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testutil {

// Installs a sink that stores every line except Debug ones and restores the previous sink on
// destruction, so nested captures must end in reverse order.
class LogCapture {
  public:
    LogCapture()
        : previous_(engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Debug) lines.emplace_back(line);
          })) {}
    ~LogCapture() { engine::SetLogSink(previous_); }
    // The sink holds this object's address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

}  // namespace testutil
