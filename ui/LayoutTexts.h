// The words the layouts carry as placeholders, written from the current language's table
// when the scene starts and whenever the language changes. A panel that the game fills
// writes its own texts over these when it opens; until then, and on a panel whose button
// caption never changes, the player reads these, so none of them stays in the layout's
// English.
#pragma once

#include "core/language/LanguageData.h"

namespace engine {
class Node;
}

namespace ui {

// Writes every placeholder text under root that the table names.
void ApplyLayoutTexts(const engine::Node& root, const core::LanguageData& texts);

}  // namespace ui
