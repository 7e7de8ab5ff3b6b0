// The English name of a language from a locale code, the way a phone's settings
// name it: "pt_BR" and "pt-BR" give "Portuguese", "zh_CN.UTF-8" gives "Chinese".
// Language detection matches on these names, so every backend reports the same.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The English name of the locale's language. "C", "POSIX" and an empty code give
// "English"; a code not in the table is returned as it was given.
std::string EnglishLanguageName(std::string_view localeCode);

}  // namespace engine
