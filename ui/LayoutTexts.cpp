#include "ui/LayoutTexts.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace ui {
namespace {

struct LayoutText {
    const char* panel;  // found anywhere under the root
    const char* path;   // from the panel to the text node
    std::string core::LanguageData::*field;
};

// The captions and lines no feature writes before the panel shows, each with the table
// field that the panel's own fill writes there.
constexpr LayoutText kLayoutTexts[] = {
    {"moneyBoxPanel", "content/body/claim/label", &core::LanguageData::receive},
    {"moneyBoxPanel", "content/body/double/label", &core::LanguageData::lookAdDouble},
    {"goodBoxPanel", "content/body/claim/label", &core::LanguageData::unlock},
    {"fishBookPanel", "content/body/claim/label", &core::LanguageData::receive},
    {"taskPanel", "content/body/claim/label", &core::LanguageData::receive},
    {"shopTurntableIncomePanel", "content/body/claim/label", &core::LanguageData::receive},
    {"getNewMemberPanel", "content/body/unlock/label", &core::LanguageData::hire},
    {"memberMessagePanel", "content/body/upgradeMember/label", &core::LanguageData::upgrade},
    {"noMemberMessagePanel", "content/body/message", &core::LanguageData::allCrewOnBoard},
    {"treasureHuntPanel", "content/body/details/label", &core::LanguageData::treasureRewards},
    {"vipSkillPanel", "body/upgrade/label", &core::LanguageData::upgrade},
    {"openDriftingBottlePanel", "content/body/confirm/label", &core::LanguageData::continueTo},
};

}  // namespace

void ApplyLayoutTexts(const engine::Node& root, const core::LanguageData& texts) {
    for (const LayoutText& entry : kLayoutTexts) {
        const std::string& words = texts.*entry.field;
        if (words.empty()) continue;
        engine::Node* panel = root.FindDeep(entry.panel);
        engine::Node* node = panel ? panel->Find(entry.path) : nullptr;
        if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->SetText(words);
    }
}

}  // namespace ui
