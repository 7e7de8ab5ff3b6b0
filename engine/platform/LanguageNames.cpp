/*
 * Reduces a locale code to its leading letters in lower case and looks those up by exact match in
 * a fixed table. No state is kept between calls.
 */
#include "engine/platform/LanguageNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// ISO 639-1 codes, plus the old codes some Android versions still report
// ("in" for Indonesian, "iw" for Hebrew).
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kNames{{
    {"ar", "Arabic"},     {"bn", "Bengali"},   {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},
    {"fa", "Persian"},    {"fi", "Finnish"},   {"fr", "French"},     {"he", "Hebrew"},
    {"hi", "Hindi"},      {"hu", "Hungarian"}, {"id", "Indonesian"}, {"in", "Indonesian"},
    {"it", "Italian"},    {"iw", "Hebrew"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"ms", "Malay"},      {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"zh", "Chinese"},
}};

}  // namespace

std::string EnglishLanguageName(std::string_view localeCode) {
    std::size_t end = 0;
    // The scan stops at the first non-letter, so "pt_BR" leaves "pt". The cast matters because
    // std::isalpha is undefined for negative char values.
    while (end < localeCode.size() && std::isalpha(static_cast<unsigned char>(localeCode[end]))) {
        ++end;
    }
    std::string language;
    for (std::size_t i = 0; i < end; ++i) {
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(localeCode[i])));
    }
    // An empty prefix also comes from a code that starts with a non-letter, such as "_BR".
    if (language.empty() || language == "c" || language == "posix") return "English";
    for (const auto& [code, name] : kNames) {
        if (code == language) return std::string(name);
    }
    // The whole input comes back, case and region included: "xx_YY" stays "xx_YY", not "xx".
    return std::string(localeCode);
}

}  // namespace engine
