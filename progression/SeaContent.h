// The sea values a scene editor would hold for the sea manager, read from
// content/scene.json: one colour per sea point and the listed price of each move
// to the next point. Also the price rule of a move, kept apart from the manager so
// it can be checked without a scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/SkillData.h"
#include "core/money/Money.h"
#include "engine/core/Math.h"

namespace progression {

struct SeaContent {
    std::vector<engine::Color> seasColor;  // index = sea point - 1
    std::vector<core::Spend> spends;       // entry i: from point i to point i + 1 (entry 0 unused)
};

// Reads seasColor and spends from a scene.json file. A missing or unreadable file,
// or a member of the wrong kind, leaves that list empty and logs why; never throws.
SeaContent LoadSeaContent(const std::string& path);
// The same from JSON text; `what` names the source in log lines.
SeaContent ParseSeaContent(std::string_view json, std::string_view what);

// The price of moving on from sea point `point` (1-based): spends[point] times the
// sea factor, thousandths kept (the product is taken in 32-bit float). nullopt when
// there is no entry for it, which is the case at the last point.
std::optional<core::Money> NextPointPrice(const std::vector<core::Spend>& spends, int point,
                                          float seaMoney);

// A float in its shortest round-trip form: 1485 gives "1485", 1.5 gives "1.5".
std::string FloatText(float value);

}  // namespace progression
