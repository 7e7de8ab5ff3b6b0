// Screens as data: node trees read from JSON layout files (content/layout/, the
// format is described in content/layout/README.md). A layout sets up names, rect
// transforms, activity and components; the code that owns a screen looks its nodes
// up by path once and binds button handlers by operation name.
//
// Loading never crashes on a bad file: it returns the tree, or an error naming the
// file, the place in it as a JSON pointer ("/children/3/rect/pivot") and what was
// expected there. Includes are looked up relative to the including file's folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct LayoutError {
    std::string file;          // the file the problem is in
    std::string pointer;       // JSON pointer into it; empty for the file as a whole
    std::string message;       // what was expected
    std::string includedFrom;  // "main.json /children/2" when the file was included
    // One line: "<file>: <pointer>: <message>[ (included from ...)]".
    std::string ToString() const;
};

struct LayoutResult {
    std::unique_ptr<Node> root;  // detached: the caller adds it to a parent; null on error
    std::optional<LayoutError> error;
    std::vector<std::string> files;  // every file looked at (the layout and its includes)
    bool Ok() const { return root != nullptr; }
};

// Loads the layout file at `path` and everything it includes.
LayoutResult LoadLayoutFile(const std::string& path);

// Builds a layout from JSON text. `fileName` names it in errors; includes are looked
// up in `includeDir` (by default the folder of fileName).
LayoutResult LoadLayoutText(std::string_view json, const std::string& fileName,
                            std::optional<std::string> includeDir = std::nullopt);

// Every entry of `paths` ("uiTop/moneyText") that names no node below `root`, in
// the order given. Code that looks nodes up by path checks its list with this.
std::vector<std::string> FindMissingPaths(const Node& root, const std::vector<std::string>& paths);

}  // namespace engine
