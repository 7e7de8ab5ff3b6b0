/*
 * Checks that a locale code gives its English language name whatever its region, separator,
 * encoding suffix or letter case, that "C", "POSIX" and an empty code count as English, and that
 * an unknown code comes back unchanged.
 */
#include "engine/platform/LanguageNames.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EnglishLanguageName, NamesLocaleCodesTheWayDetectionMatchesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "Portuguese"}, {"pt-BR", "Portuguese"}, {"zh_CN.UTF-8", "Chinese"},
        {"zh", "Chinese"},       {"ar", "Arabic"},        {"EN_us", "English"},
        {"id", "Indonesian"},    {"in", "Indonesian"},    {"C", "English"},
        {"POSIX", "English"},    {"", "English"},         {"xx_YY", "xx_YY"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(EnglishLanguageName(code), name) << code;
}

}  // namespace
}  // namespace engine
