// How the desktop ad network behaves, chosen on the command line (--ads):
// always fills after 0.5 s, never loads, fails every other load, or takes 8 s.
#pragma once

#include <optional>
#include <string_view>

namespace ads {

enum class DesktopAdMode { Always, Never, Flaky, Slow };

// "always", "never", "flaky" or "slow"; anything else is nullopt.
std::optional<DesktopAdMode> ParseDesktopAdMode(std::string_view name);
const char* DesktopAdModeName(DesktopAdMode mode);

}  // namespace ads
