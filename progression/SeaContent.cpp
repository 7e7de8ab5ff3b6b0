/*
 * Turns the sea part of scene.json into colours and prices, and works out the price of a move and
 * the text of a number. LoadSeaContent reads the file and hands its text to ParseSeaContent. A
 * failure in either is logged and yields empty lists, so callers must check an index before using
 * it.
 */
#include "progression/SeaContent.h"

#include <charconv>

#include "core/data/GameDataJson.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneData.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetDoor.h"

namespace progression {

SeaContent ParseSeaContent(std::string_view json, std::string_view what) {
    SeaContent content;
    const std::optional<core::Json> parsed = core::ParseJsonObject(json);
    if (!parsed) {
        engine::LogWarning(std::string(what) +
                           ": not a JSON object; the sea has no colours or prices");
        return content;
    }
    core::SceneData scene;
    core::OverlayRecordJson(scene, *parsed, what);
    content.seasColor.reserve(scene.seasColor.size());
    for (const auto& colour : scene.seasColor) {
        content.seasColor.push_back(engine::Color{colour.r, colour.g, colour.b, colour.a});
    }
    content.spends = std::move(scene.spends);
    return content;
}

SeaContent LoadSeaContent(const std::string& path) {
    std::string why;
    const std::optional<std::string> text = engine::ReadJsonAsset(path, &why);
    if (!text) {
        engine::LogWarning(path + ": " + why + "; the sea has no colours or prices");
        return {};
    }
    return ParseSeaContent(*text, path);
}

std::optional<core::Money> NextPointPrice(const std::vector<core::Spend>& spends, int point,
                                          float seaMoney) {
    // The last point has no entry: there is nowhere deeper to go.
    if (point < 0 || static_cast<std::size_t>(point) >= spends.size()) return std::nullopt;
    // With 5 entries, point 4 is the last one with a price. A listed 3 with a sea factor of 0.5
    // gives 1.5 in the entry's unit.
    const core::Spend& spend = spends[static_cast<std::size_t>(point)];
    const float listed = spend.value * seaMoney;
    return core::Money::FromValueUnit(listed, spend.unit);
}

std::string FloatText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The buffer is far longer than any shortest float form, so this is only a fallback. to_chars
    // writes no terminator, hence the explicit end below.
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

}  // namespace progression
