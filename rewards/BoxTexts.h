// The lines that tell what an equipment box holds, shared by the box dialog and the shop's
// box guide.
#pragma once

#include <string>

#include "core/language/LanguageData.h"

namespace rewards {

// "8 items", in the language's words for the number of goods in a box of the level
// (0 common, 1 rare, 2 legend).
std::string GoodsCountText(const core::LanguageData& texts, int level);

// The shop guide's card for a box level: its name, the goods it holds and how many of
// them are rare or legendary, and the chances of a rare and an epic good.
std::string BoxRemindText(const core::LanguageData& texts, int level);

}  // namespace rewards
