/*
 * Extends JSON pointers one step at a time and files problems in a shared Report under one file's
 * name. Each step returns a new Ptr, so a base pointer can be reused for sibling members.
 */
#include "tools/content-check/Findings.h"

#include <algorithm>

namespace contentcheck {

Ptr Ptr::operator/(std::string_view member) const {
    // JSON pointers escape "~" and "/" inside member names.
    std::string escaped;
    // The member "a/b~c" becomes "/a~1b~0c".
    for (const char c : member) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return Ptr(text_ + "/" + escaped);
}

Ptr Ptr::operator/(std::size_t index) const {
    return Ptr(text_ + "/" + std::to_string(index));
}

void Findings::Add(const Ptr& where, std::string message) {
    report_.problems.push_back({file_, where.Text(), std::move(message)});
}

// Counts by file name, so problems added through another Findings for the same file and Report are
// included.
std::size_t Findings::Count() const {
    return static_cast<std::size_t>(
        std::count_if(report_.problems.begin(), report_.problems.end(),
                      [this](const Problem& problem) { return problem.file == file_; }));
}

}  // namespace contentcheck
