// Loads a content file through the game's own JSON reader and reports every member
// that does not come through unchanged, so the content and the model can never
// drift apart: a member of the wrong kind, one the model does not have (the game
// would ignore it) and one the content leaves out (the game would use its default).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/RecordJson.h"
#include "engine/core/Log.h"
#include "tools/content-check/Findings.h"

namespace contentcheck {

namespace detail {
// Starts and ends capturing the log lines the reader writes for refused members.
class RefusalCapture {
  public:
    RefusalCapture();
    ~RefusalCapture();
    RefusalCapture(const RefusalCapture&) = delete;
    RefusalCapture& operator=(const RefusalCapture&) = delete;
    std::vector<std::string> Lines() const { return *lines_; }

  private:
    engine::LogSink previous_;
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

void ReportRoundTrip(const core::Json& source, const core::Json& loaded,
                     const std::vector<std::string>& refusals, Findings& findings, const Ptr& at);
}  // namespace detail

// Lays source over record like the game does and reports what did not survive.
template <class R>
void LoadChecked(const core::Json& source, R& record, Findings& findings, const Ptr& at = {}) {
    std::vector<std::string> refusals;
    {
        detail::RefusalCapture capture;
        core::OverlayRecordJson(record, source, findings.File() + at.Text());
        refusals = capture.Lines();
    }
    detail::ReportRoundTrip(source, core::RecordToJson(record), refusals, findings, at);
}

}  // namespace contentcheck
