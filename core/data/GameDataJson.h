// The saved model as JSON text: the text inside the save file and the schema of
// the shipped content (content/gamedata.json).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/GameData.h"
#include "core/data/RecordJson.h"

namespace core {

// The model as compact JSON text, members in saved order. Never throws: text
// fields that are not valid UTF-8 are written with U+FFFD in place of the bad bytes.
std::string GameDataToJsonText(const GameData& gameData);

// Parses text that must hold one JSON object, nested no deeper than
// engine::kMaxJsonDepth. On failure returns nothing and, if error is given, says
// where the text is broken.
std::optional<Json> ParseJsonObject(std::string_view text, std::string* error = nullptr);

// Lays the JSON text over the model (see RecordJson.h for the rules). Text that is
// not a JSON object leaves the model untouched and returns false with a reason;
// refused members are logged under the name what and do not fail the load.
bool OverlayGameDataJsonText(GameData& gameData, std::string_view text, std::string_view what,
                             std::string* error = nullptr);

}  // namespace core
