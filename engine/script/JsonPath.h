// Finds a value inside a JSON document by a short path, for scripted checks of a
// state dump: "prefs.diamond", "calls.-1.result", "ui.texts[uiTop/moneyText]".
//
// A path is a list of segments separated by '.'; "[...]" is also a segment and
// holds any text literally (node paths with dots or brackets in names). On an
// array a segment is an index, negative counting from the end (-1 is the last);
// on an object it is a key, even when it looks like a number. A path that starts
// with '/' is a JSON pointer instead ("/ui/texts/uiTop~1moneyText").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::script {

// The segments of a dotted path, or nullopt when it is malformed (empty, empty
// segment, unclosed bracket). JSON pointers are not split here.
std::optional<std::vector<std::string>> SplitPath(std::string_view path);

// The value at path inside document, or nullptr when any step is missing or the
// path is malformed. The pointer lives as long as the document is unchanged.
const nlohmann::json* FindPath(const nlohmann::json& document, std::string_view path);

// Why a path cannot be read, or nullopt when it is well formed.
std::optional<std::string> CheckPathSyntax(std::string_view path);

}  // namespace engine::script
