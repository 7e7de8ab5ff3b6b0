#include "engine/storage/detail/JsonSalvage.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

namespace engine::detail {
namespace {

using Json = nlohmann::ordered_json;

// SAX handler: objects above the unpack depth are walked without being built
// ("open" levels); everything below is built as a value and handed over once it
// closes.
class SalvageHandler final : public nlohmann::json_sax<Json> {
  public:
    SalvageHandler(std::string_view input, const std::size_t& read, int unpackDepth,
                   const SalvagedMember& onMember, std::vector<std::string>& lastKeys)
        : input_(input),
          read_(read),
          unpackDepth_(unpackDepth),
          onMember_(onMember),
          lastKeys_(lastKeys) {}

    bool null() override { return Scalar(Json(nullptr)); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return Number(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override {
        return Number(Json(value));
    }
    bool string(string_t& value) override { return Scalar(Json(std::move(value))); }
    bool binary(binary_t& value) override { return Scalar(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override {
        if (!Deeper()) return false;
        if (building_.empty() && static_cast<int>(openKeys_.size()) < unpackDepth_) {
            openKeys_.emplace_back();
            return true;
        }
        building_.push_back({Json::object(), {}});
        return true;
    }
    bool key(string_t& name) override {
        if (building_.empty()) {
            if (!IndentedAsItsLevel(name)) return false;
            const std::size_t level = openKeys_.size() - 1;
            if (lastKeys_.size() <= level) lastKeys_.resize(level + 1);
            lastKeys_[level] = name;
            openKeys_.back() = std::move(name);
        } else {
            building_.back().key = std::move(name);
        }
        return true;
    }
    bool end_object() override {
        --depth_;
        if (building_.empty()) {
            openKeys_.pop_back();
            if (openKeys_.empty()) closedRoot_ = true;
            return true;
        }
        return Close();
    }
    bool start_array(std::size_t) override {
        if (!Deeper()) return false;
        if (building_.empty() && openKeys_.empty()) return RootNotObject();
        building_.push_back({Json::array(), {}});
        return true;
    }
    bool end_array() override {
        --depth_;
        return Close();
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // what() reads "[json.exception.parse_error.101] parse error at line 1, column
        // 5: syntax error ..."; the byte position already says where.
        std::string what = error.what();
        const auto colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
        problem_ = "unreadable from byte " + std::to_string(position) + ": " + what;
        errorPosition_ = position;
        return false;
    }
    // The input position of the parse error; 0 when there was none.
    std::size_t ErrorPosition() const { return errorPosition_; }

    // A closed root is not enough by itself: text after the final brace still raises parse_error,
    // which fills problem_.
    bool Complete() const { return problem_.empty() && closedRoot_; }
    std::string Problem() const { return problem_.empty() ? "not a JSON object" : problem_; }

  private:
    struct Building {
        Json value;
        std::string key;  // the pending member name while value is an object
    };

    bool Deeper() {
        if (++depth_ > kMaxJsonDepth) {
            problem_ = "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
            return false;
        }
        return true;
    }
    bool RootNotObject() {
        problem_ = "the top level is not an object";
        return false;
    }
    bool Scalar(Json&& value) {
        if (building_.empty() && openKeys_.empty()) return RootNotObject();
        return Attach(std::move(value));
    }
    // A number ends at the first byte that cannot continue it, so "12x" reads as 12
    // and a text cut after "12" of "123" too. A member whose value is a number is
    // kept only when the byte the parser looked at after it (the last one read so
    // far) closes it.
    bool Number(Json&& value) {
        if (building_.empty() && openKeys_.empty()) return RootNotObject();
        if (!building_.empty()) return Attach(std::move(value));
        const std::size_t after = read_ == 0 ? 0 : read_ - 1;
        const char next = after < input_.size() ? input_[after] : '\0';
        const bool closed = next == ',' || next == '}' || next == ']' || next == ' ' ||
                            next == '\t' || next == '\n' || next == '\r';
        if (!closed) return true;  // its line is damaged; the parser reports where
        return Attach(std::move(value));
    }
    // Our files put each member of an unpacked level on a line of its own, one tab
    // deeper per level. A member whose line says another level than the parser's
    // (a brace lost or added by damage, which shifts every level after it) stops the
    // reading there, so the salvage resumes it at the level its line gives.
    bool IndentedAsItsLevel(const std::string& name) {
        if (read_ == 0 || read_ > input_.size()) return true;
        const std::size_t quote = read_ - 1;  // the key's closing quote
        if (quote < name.size() + 1) return true;
        const std::size_t open = quote - name.size() - 1;
        if (input_[open] != '"' || input_.compare(open + 1, name.size(), name) != 0) return true;
        std::size_t line = open;
        while (line > 0 && input_[line - 1] == '\t') --line;
        const auto tabs = static_cast<std::size_t>(open - line);
        if (tabs == 0 || (line > 0 && input_[line - 1] != '\n')) return true;  // not our layout
        if (tabs == openKeys_.size()) return true;
        problem_ = "unreadable from byte " + std::to_string(line) + ": \"" + name +
                   "\" is indented as another level";
        errorPosition_ = line + 1;
        return false;
    }
    bool Close() {
        Json done = std::move(building_.back().value);
        building_.pop_back();
        return Attach(std::move(done));
    }
    // Puts a finished value into the value being built, or hands it over.
    bool Attach(Json&& value) {
        if (building_.empty()) {
            onMember_(openKeys_, std::move(value));
            return true;
        }
        Building& parent = building_.back();
        if (parent.value.is_array()) {
            parent.value.push_back(std::move(value));
        } else {
            parent.value[parent.key] = std::move(value);
        }
        return true;
    }

    std::string_view input_;
    const std::size_t& read_;  // bytes of input the parser has taken so far
    int unpackDepth_;
    const SalvagedMember& onMember_;
    std::vector<std::string>& lastKeys_;  // per open level, its latest member name
    std::size_t errorPosition_ = 0;
    std::vector<std::string> openKeys_;  // one per open level; its current member name
    std::vector<Building> building_;
    int depth_ = 0;
    bool closedRoot_ = false;
    std::string problem_;
};

// Walks the input for the parser and counts the bytes it takes, which tells a
// handler where the parser is.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    std::size_t* read;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        ++*read;
        return *this;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
};

// Parses input into a handler of its own; true when it was one whole object.
bool SalvageInput(std::string_view input, int unpackDepth, const SalvagedMember& onMember,
                  std::vector<std::string>& lastKeys, std::size_t& errorPosition,
                  std::string* problem) {
    std::size_t read = 0;
    SalvageHandler handler(input, read, unpackDepth, onMember, lastKeys);
    const bool parsed =
        Json::sax_parse(CountingIterator{input.data(), &read},
                        CountingIterator{input.data() + input.size(), &read}, &handler);
    errorPosition = handler.ErrorPosition();
    if (problem) *problem = handler.Problem();
    return parsed && handler.Complete();
}

// Our store files are written one member to a line, indented by one tab per level
// (DumpStoreJson). After a damaged entry the reading starts again at the next line
// that opens a member at an unpacked level, inside the objects its indentation
// says it is in; the names of those come from the last ones read.
struct Resume {
    std::size_t start = 0;
    int depth = 0;  // the member's level: 1 for members of the top object
};

std::optional<Resume> NextMemberLine(std::string_view text, std::size_t from, int unpackDepth) {
    for (std::size_t line = from; line < text.size();) {
        std::size_t at = line;
        while (at < text.size() && text[at] == '\t') ++at;
        const int depth = static_cast<int>(at - line);
        if (at < text.size() && text[at] == '"' && depth >= 1 && depth <= unpackDepth) {
            return Resume{at, depth};
        }
        const std::size_t end = text.find('\n', line);
        if (end == std::string_view::npos) break;
        line = end + 1;
    }
    return std::nullopt;
}

// The name of the last object opened in text (`"name": {`), if any: a section
// whose first line the damage ran into another one, or spoiled.
std::optional<std::string> LastOpenedName(std::string_view text) {
    const std::size_t brace = text.rfind('{');
    if (brace == std::string_view::npos) return std::nullopt;
    // `"name": {` read back from the brace; when the damage spoiled the name, an
    // empty one, and the member's own value must say where it belongs.
    std::size_t at = brace;
    while (at > 0 && text[at - 1] == ' ') --at;
    if (at == 0 || text[at - 1] != ':') return std::string();
    --at;
    if (at == 0 || text[at - 1] != '"') return std::string();
    const std::size_t close = at - 1;
    const std::size_t open = close == 0 ? std::string_view::npos : text.rfind('"', close - 1);
    if (open == std::string_view::npos) return std::string();
    return std::string(text.substr(open + 1, close - open - 1));
}

std::size_t LineStart(std::string_view text, std::size_t position) {
    if (position == 0) return 0;
    const std::size_t newline = text.rfind('\n', std::min(position, text.size()) - 1);
    return newline == std::string_view::npos ? 0 : newline + 1;
}

// Enough to pass every entry of a damaged store file; a hostile one stops here.
// Each resume copies the rest of the text, so the bytes copied are bounded too.
constexpr int kMaxResumes = 4096;
constexpr std::size_t kResumeCopiesPerByte = 64;
constexpr std::size_t kResumeCopiesBase = 1 << 20;

}  // namespace

SalvageResult SalvageJsonObject(std::string_view text, int unpackDepth,
                                const SalvagedMember& onMember) {
    const int depth = unpackDepth < 1 ? 1 : unpackDepth;
    // A resume may read a member again (the line an error was found on): it counts
    // once. Within one reading a repeated name is handed over again, as JSON reads it.
    std::set<std::vector<std::string>> handed;
    bool resuming = false;
    const SalvagedMember handOnce = [&](const std::vector<std::string>& path, Json&& value) {
        if (handed.insert(path).second || !resuming) onMember(path, std::move(value));
    };
    std::vector<std::string> lastKeys;

    SalvageResult result;
    std::size_t errorAt = 0;
    result.complete = SalvageInput(text, depth, handOnce, lastKeys, errorAt, &result.problem);
    if (result.complete) {
        result.problem.clear();
        return result;
    }
    // A top level that is no object stops the reading before any error: look for
    // members from the start.
    if (errorAt == 0) errorAt = 1;

    std::size_t resumedAt = 0;
    std::size_t copied = 0;
    bool resumedOnce = false;
    for (int resumes = 0; resumes < kMaxResumes && errorAt > 0; ++resumes) {
        std::size_t from = LineStart(text, errorAt);
        if (resumedOnce && from <= resumedAt) from = text.find('\n', resumedAt);
        if (from == std::string_view::npos) break;
        const std::optional<Resume> resume = NextMemberLine(text, from, depth);
        if (!resume) break;
        resumedAt = resume->start;
        resumedOnce = true;
        resuming = true;

        // A section opened in the damaged stretch is the one the member is in.
        if (resume->depth >= 2) {
            const std::size_t stretch = LineStart(text, errorAt - 1);
            if (auto name = LastOpenedName(text.substr(stretch, resume->start - stretch))) {
                const auto level = static_cast<std::size_t>(resume->depth - 2);
                if (lastKeys.size() <= level) lastKeys.resize(level + 1);
                lastKeys[level] = std::move(*name);
            }
        }
        // Reopen the objects the member is in, then read on from it.
        std::string input = "{";
        for (int level = 0; level + 1 < resume->depth; ++level) {
            const std::string name =
                static_cast<std::size_t>(level) < lastKeys.size() ? lastKeys[level] : "";
            // A name cut out of damaged bytes may not be valid UTF-8: replaced, not thrown.
            input += Json(name).dump(-1, ' ', false, Json::error_handler_t::replace) + ":{";
        }
        const std::size_t reopened = input.size();
        copied += text.size() - resume->start;
        if (copied > kResumeCopiesBase + kResumeCopiesPerByte * text.size()) break;
        input.append(text.substr(resume->start));
        std::size_t position = 0;
        if (SalvageInput(input, depth, handOnce, lastKeys, position, nullptr)) break;
        errorAt = position > reopened ? resume->start + (position - reopened) : 0;
        if (errorAt == 0) errorAt = resume->start + 1;
    }
    return result;
}

}  // namespace engine::detail
