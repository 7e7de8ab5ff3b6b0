// The sentences of the ad-gain boosts, filled from the tuning constants.
#include <sstream>
#include <string>

#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/prefs/Config.h"

namespace core {
namespace {

// "10" for ten minutes, "7.5" for a length that is not whole.
std::string MinutesText(float minutes) {
    std::ostringstream out;
    out << minutes;
    return out.str();
}

}  // namespace

std::string BaseUtils::GetGainTypeMessage(GainType type, const LanguageData& texts) {
    const std::string minutes = MinutesText(Config::adsGainContinuousTime);
    switch (type) {
        case GainType::SeaFishDouble:
            return FormatText(texts.seaFishDoubleMessage, {minutes});
        case GainType::AdditionalThreeFisher:
            return FormatText(texts.additionalThreeFisherMessage,
                              {minutes, std::to_string(Config::additionalFisherNum)});
    }
    // A kind read from a damaged save.
    return {};
}

std::string BaseUtils::GetGainTypeMessage(GainType type) {
    const LanguageData* texts = CurrentTexts();
    return texts ? GetGainTypeMessage(type, *texts) : std::string();
}

}  // namespace core
