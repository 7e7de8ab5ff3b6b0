/*
 * Resolves a textual path to a pointer into a JSON document. FindPath hands paths that start with
 * '/' to the library's JSON pointer; others are cut up by SplitPath and followed one segment at a
 * time by Step. CheckPathSyntax runs the same parsing without a document, so callers can tell a
 * malformed path from a missing value.
 */
#include "engine/script/JsonPath.h"

#include <charconv>

namespace engine::script {

std::optional<std::vector<std::string>> SplitPath(std::string_view path) {
    std::vector<std::string> segments;
    if (path.empty()) return std::nullopt;
    std::size_t i = 0;
    // Whether a segment must start here (after '.' or at the start); a bracket
    // segment may follow another segment directly ("calls[0]").
    bool needSegment = true;
    while (i < path.size()) {
        const char c = path[i];
        if (c == '[') {
            // The first ']' ends the segment, so bracketed text can hold dots and '[' but not ']'.
            const std::size_t close = path.find(']', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            segments.emplace_back(path.substr(i + 1, close - i - 1));
            i = close + 1;
            needSegment = false;
            if (i < path.size() && path[i] != '.' && path[i] != '[') return std::nullopt;
            if (i < path.size() && path[i] == '.') {
                ++i;
                needSegment = true;
                if (i == path.size()) return std::nullopt;  // trailing dot
            }
            continue;
        }
        if (!needSegment) return std::nullopt;
        std::size_t end = i;
        while (end < path.size() && path[end] != '.' && path[end] != '[') ++end;
        // In "a..b" the first dot is consumed after "a", leaving i on the second one, where no
        // characters can be collected.
        if (end == i) return std::nullopt;  // empty segment ("a..b", ".a")
        segments.emplace_back(path.substr(i, end - i));
        i = end;
        needSegment = false;
        if (i < path.size() && path[i] == '.') {
            ++i;
            needSegment = true;
            if (i == path.size()) return std::nullopt;
        }
    }
    return segments;
}

namespace {

const nlohmann::json* Step(const nlohmann::json& value, const std::string& segment) {
    if (value.is_object()) {
        auto it = value.find(segment);
        return it == value.end() ? nullptr : &*it;
    }
    if (value.is_array()) {
        long long index = 0;
        const char* first = segment.data();
        const char* last = first + segment.size();
        auto [end, error] = std::from_chars(first, last, index);
        // The whole segment must be a number: "1x" parses as 1 but stops early and is refused.
        if (error != std::errc() || end != last) return nullptr;
        const auto size = static_cast<long long>(value.size());
        // With three elements, -1 becomes 2, while -4 becomes -1 and is caught by the range check
        // that follows.
        if (index < 0) index += size;
        if (index < 0 || index >= size) return nullptr;
        return &value[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

}  // namespace

const nlohmann::json* FindPath(const nlohmann::json& document, std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        try {
            const nlohmann::json::json_pointer pointer{std::string(path)};
            // Asking first makes a missing value an ordinary nullptr, since at() would throw; the
            // catch covers a pointer that cannot be parsed.
            if (!document.contains(pointer)) return nullptr;
            return &document.at(pointer);
        } catch (const nlohmann::json::exception&) {
            return nullptr;
        }
    }
    auto segments = SplitPath(path);
    if (!segments) return nullptr;
    const nlohmann::json* current = &document;
    for (const auto& segment : *segments) {
        current = Step(*current, segment);
        if (!current) return nullptr;
    }
    return current;
}

std::optional<std::string> CheckPathSyntax(std::string_view path) {
    if (path.empty()) return "expected a non-empty path";
    if (path.front() == '/') {
        try {
            // Construction is the whole check: the library throws when '~' is not followed by 0 or
            // 1.
            const nlohmann::json::json_pointer pointer{std::string(path)};
            (void)pointer;
        } catch (const nlohmann::json::exception&) {
            return "expected a JSON pointer with ~0 and ~1 escapes only";
        }
        return std::nullopt;
    }
    if (!SplitPath(path)) return "expected a path like \"prefs.diamond\" or \"calls[0].result\"";
    return std::nullopt;
}

}  // namespace engine::script
