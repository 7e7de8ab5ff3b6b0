// Collects the problems of one content file and builds the JSON pointers that
// name their members.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "tools/content-check/ContentCheck.h"

namespace contentcheck {

// A JSON pointer under construction: Ptr("/boatData") / "boatSkills" / 3.
class Ptr {
  public:
    Ptr() = default;
    explicit Ptr(std::string text) : text_(std::move(text)) {}

    Ptr operator/(std::string_view member) const;
    Ptr operator/(std::size_t index) const;
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

class Findings {
  public:
    Findings(Report& report, std::string file) : report_(report), file_(std::move(file)) {}

    void Add(const Ptr& where, std::string message);
    void Note(std::string note) { report_.notes.push_back(file_ + ": " + std::move(note)); }
    const std::string& File() const { return file_; }
    std::size_t Count() const;

  private:
    Report& report_;
    std::string file_;
};

}  // namespace contentcheck
