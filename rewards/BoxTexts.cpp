/*
 * Builds a box's text lines from one constant table; both public functions read it through the
 * same clamped lookup, so a card's count and its odds come from one row.
 */
#include "rewards/BoxTexts.h"

#include <algorithm>

#include "core/language/TextFormat.h"
#include "core/prefs/Config.h"

namespace rewards {
namespace {

struct BoxContents {
    int goods;
    const char* rare;  // how many of them are rare, then legendary
    const char* legend;
    const char* rarePercent;
    const char* epicPercent;
};

constexpr BoxContents kBoxes[3] = {{8, "1-4", "0-1", "15%", "3%"},
                                   {24, "5-10", "0-1", "17%", "5%"},
                                   {40, "16-20", "1-4", "20%", "20%"}};

// A level outside 0 to 2 takes the nearest row: -1 reads the first, 7 the third.
const BoxContents& Box(int level) {
    return kBoxes[std::clamp(level, 0, 2)];
}

}  // namespace

std::string GoodsCountText(const core::LanguageData& texts, int level) {
    return core::FormatCount(texts.goods, Box(level).goods, core::Config::language);
}

std::string BoxRemindText(const core::LanguageData& texts, int level) {
    const BoxContents& box = Box(level);
    // The title follows the same clamp: 0 or less is ordinary, 1 is rare, above that is legend.
    const std::string& title = level <= 0 ? texts.ordinary : level == 1 ? texts.rare : texts.legend;
    return title + "\n" + GoodsCountText(texts, level) + texts.colon + box.rare + " " + texts.rare +
           texts.listSeparator + box.legend + " " + texts.legend + "\n" + texts.rare + texts.colon +
           box.rarePercent + "\n" + texts.epic + texts.colon + box.epicPercent;
}

}  // namespace rewards
