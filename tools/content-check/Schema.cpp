/*
 * Turns one load through the game's reader into findings. RefusalCapture swaps the engine's log
 * sink for one that collects lines at Warning or above, and puts the earlier sink back when it is
 * destroyed. ReportRoundTrip then reports those lines, followed by each difference between the
 * source and the reloaded record.
 */
#include "tools/content-check/Schema.h"

namespace contentcheck::detail {

RefusalCapture::RefusalCapture() {
    // The lambda shares ownership of the vector, so the sink never refers to this object itself.
    previous_ = engine::SetLogSink([lines = lines_](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) lines->emplace_back(line);
    });
}

RefusalCapture::~RefusalCapture() {
    engine::SetLogSink(std::move(previous_));
}

namespace {
std::string Shown(const core::Json& value) {
    std::string text = value.dump();
    // A dump of 61 characters becomes its first 57 plus three dots, 60 in all.
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}
}  // namespace

void ReportRoundTrip(const core::Json& source, const core::Json& loaded,
                     const std::vector<std::string>& refusals, Findings& findings, const Ptr& at) {
    for (const std::string& line : refusals)
        findings.Add(at, "the game's reader refused it: " + line);
    if (!source.is_object()) return;  // already refused as a whole
    // The patch turns source into loaded, so "add" marks a member the content lacks and "remove"
    // one the model dropped.
    const core::Json patch = core::Json::diff(source, loaded);
    for (const auto& op : patch) {
        const std::string kind = op.value("op", "");
        const Ptr where(at.Text() + op.value("path", ""));
        if (kind == "add") {
            findings.Add(where,
                         "missing: the game's model has this member, so the game would use " +
                             Shown(op["value"]) + " in its place");
        } else if (kind == "remove") {
            findings.Add(where, "not a member of the game's model: the game ignores it");
        } else if (kind == "replace") {
            // The patch carries only the new value, so the written one is looked up by the path
            // without the at prefix.
            const core::Json& wanted = source.at(core::Json::json_pointer(op.value("path", "")));
            if (wanted.is_number() && op["value"].is_number()) {
                findings.Add(where, "does not load as written: " + Shown(wanted) +
                                        " reads back as " + Shown(op["value"]) +
                                        " (a float keeps about 7 digits)");
            } else {
                findings.Add(where, "does not load as written: expected a value like " +
                                        Shown(op["value"]) + ", found " + Shown(wanted));
            }
        }
    }
}

}  // namespace contentcheck::detail
