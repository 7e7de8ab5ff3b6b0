/*
 * Turns a JSON asset into a SceneData by reading, parsing and overlaying it on a default-built
 * record, which is returned as it stands if either of the first two steps fails.
 */
#include "core/data/SceneDataFile.h"

#include "core/AppServices.h"
#include "core/data/GameDataJson.h"
#include "core/data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"

namespace core {

SceneData LoadSceneData(const std::string& path) {
    SceneData scene;
    std::string why;
    const std::optional<std::string> text = engine::ReadJsonAsset(path, &why);
    if (!text) {
        engine::LogWarning(path + ": " + why + "; the scene values are empty");
        return scene;
    }
    const std::optional<Json> parsed = ParseJsonObject(*text, &why);
    if (!parsed) {
        engine::LogWarning(path + ": not a JSON object (" + why + "); the scene values are empty");
        return scene;
    }
    // Members left out keep their defaults: without colorRed it stays 1,1,1,1, and
    // equipmentSlotCount stays 0. The refusal count is dropped, so a partly refused file still
    // loads.
    OverlayRecordJson(scene, *parsed, path);
    return scene;
}

SceneData LoadShippedSceneData() {
    // The record is not kept here, so each call builds a new one.
    return LoadSceneData(Services().contentDir + "/scene.json");
}

}  // namespace core
