// The languages the game speaks, in their stored order (the preference
// "languageConfig" and Config::language hold these as integers from 0).
#pragma once

namespace core {

enum class LanguageType { Chinese, English, Arabic, Português, Indonesia };

}  // namespace core
