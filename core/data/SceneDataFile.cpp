/*
 * Loads scene values by laying a parsed file over a default record, so a failed read or parse
 * still returns a usable record.
 */
#include "core/data/SceneDataFile.h"

#include "core/AppServices.h"
#include "core/data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace core {

SceneData LoadSceneData(const std::string& path) {
    SceneData scene;
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        engine::LogWarning(path + ": cannot be read; the scene values are empty");
        return scene;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next test.
    const Json parsed = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        engine::LogWarning(path + ": not a JSON object; the scene values are empty");
        return scene;
    }
    OverlayRecordJson(scene, parsed, path);
    return scene;
}

SceneData LoadShippedSceneData() {
    return LoadSceneData(Services().contentDir + "/scene.json");
}

}  // namespace core
