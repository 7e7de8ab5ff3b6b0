// Reading the shipped scene values (content/scene.json) into a SceneData, the one
// way every manager that needs them loads them.
#pragma once

#include <string>

#include "core/data/SceneData.h"

namespace core {

// The scene values of the file at path. A missing or unreadable file, or one that is
// not a JSON object, gives empty values and one warning; a member of the wrong kind
// keeps its empty value (the overlay logs it). Never throws.
SceneData LoadSceneData(const std::string& path);

// LoadSceneData of the content folder's scene.json.
SceneData LoadShippedSceneData();

}  // namespace core
