/*
 * Converts between the mode names and DesktopAdMode; the names match exactly, so "Slow" or an
 * empty name gives nullopt.
 */
#include "ads/desktop/DesktopAdMode.h"

namespace ads {

std::optional<DesktopAdMode> ParseDesktopAdMode(std::string_view name) {
    if (name == "always") return DesktopAdMode::Always;
    if (name == "never") return DesktopAdMode::Never;
    if (name == "flaky") return DesktopAdMode::Flaky;
    if (name == "slow") return DesktopAdMode::Slow;
    return std::nullopt;
}

const char* DesktopAdModeName(DesktopAdMode mode) {
    switch (mode) {
        case DesktopAdMode::Always:
            return "always";
        case DesktopAdMode::Never:
            return "never";
        case DesktopAdMode::Flaky:
            return "flaky";
        case DesktopAdMode::Slow:
            return "slow";
    }
    // Reached only by a value outside the enum; without a default label, compilers can warn about
    // a missing case.
    return "always";
}

}  // namespace ads
