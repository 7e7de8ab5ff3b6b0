/*
 * Turns the whole model into JSON text and lays such text back over an existing model. Reading
 * parses fully before the first member is changed.
 */
#include "core/data/GameDataJson.h"

#include "core/data/JsonText.h"
#include "engine/storage/BoundedJson.h"

namespace core {

std::string GameDataToJsonText(const GameData& gameData) {
    std::string text;
    // A starting capacity that spares repeated regrowth, not a limit.
    text.reserve(64 * 1024);
    detail::AppendJsonValue(text, gameData);
    return text;
}

std::optional<Json> ParseJsonObject(std::string_view text, std::string* error) {
    std::optional<Json> parsed = engine::ParseBoundedJson<Json>(text, error);
    // Valid JSON such as [1] parses but has no members to overlay, so it is refused here.
    if (parsed && !parsed->is_object()) {
        if (error)
            *error =
                "the text holds a JSON " + std::string(parsed->type_name()) + ", not an object";
        return std::nullopt;
    }
    return parsed;
}

bool OverlayGameDataJsonText(GameData& gameData, std::string_view text, std::string_view what,
                             std::string* error) {
    const auto parsed = ParseJsonObject(text, error);
    if (!parsed) return false;
    OverlayRecordJson(gameData, *parsed, what);
    return true;
}

}  // namespace core
