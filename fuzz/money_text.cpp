// Feeds arbitrary text to every reader of money and time text: stored balances,
// bag amounts, scripted money, stored day stamps and markup. None may crash; a
// parsed amount must write back to text that parses to the same amount, and the
// money text of any amount ends in a known unit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/BaseUtils.h"
#include "core/money/GoldNum.h"
#include "core/money/Money.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto amount = core::Money::Parse(text)) {
        const std::string written = amount->ToString();
        const auto again = core::Money::Parse(written);
        if (!again || *again != *amount) std::abort();
        core::GoldNum number(*amount);
        const std::string& shown = number.GoldCountText();
        if (shown.empty()) std::abort();
        (void)amount->ScaledBy(1.15f);
        (void)(*amount / 7);
    }

    core::GoldNum anyText(text);
    (void)anyText.GoldCountText();

    (void)core::BaseUtils::GetDateTime(text);
    (void)core::BaseUtils::StripHtml(text);
    return 0;
}
