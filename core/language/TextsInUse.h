// The text table of the language in use, for code that has no LanguageManager at hand.
#pragma once

#include "core/language/LanguageData.h"

namespace core {

// The running LanguageManager's table; without one (tools, small test scenes) the table of
// Config::language, reloaded only when its file changes. Always safe to read.
const LanguageData& TextsInUse();

}  // namespace core
