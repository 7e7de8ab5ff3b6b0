// The text table in use, for code that always needs one: the session's table while
// the language manager runs; without one (tools, small test scenes) the table of
// the language in use (Config::language) from the content folder, read once and
// kept, since the upgrade screens write hundreds of lines and must not reread files.
// Code that may do without (a bare scene shows no text) asks core::CurrentTexts().
#pragma once

#include "core/language/LanguageData.h"

namespace core {

const LanguageData& TextsInUse();

}  // namespace core
