/*
 * Forwards sound cues to the audio manager and copies labels out of the language table, looking
 * the instance up on each call, so text fetched earlier does not follow a later language change.
 */
#include "ui/UiSession.h"

#include "core/AudioManager.h"
#include "core/LanguageManager.h"

namespace ui {

void PlayUiSound(UiSound sound) {
    core::AudioManager* audio = core::AudioManager::instance;
    if (!audio) return;
    // There is no default case: a new UiSound value stays silent until it gets a case here.
    switch (sound) {
        case UiSound::Click:
            audio->PlayClickAudio();
            break;
        case UiSound::OpenShop:
            audio->PlayOpenShopAudio();
            break;
        case UiSound::GetNewMember:
            audio->PlayGetNewMemberAudio();
            break;
        case UiSound::OpenBox:
            audio->PlayOpenBoxAudio();
            break;
        case UiSound::UpgradeMember:
            audio->PlayUpgradeMemberAudio();
            break;
        case UiSound::UpgradeBoat:
            audio->PlayUpgradeBoatAudio();
            break;
    }
}

std::string UpgradeTitleText() {
    const core::LanguageManager* language = core::LanguageManager::instance;
    return language ? language->languageData.upgrade : std::string();
}

std::vector<std::string> UpgradeTabTexts() {
    const core::LanguageManager* language = core::LanguageManager::instance;
    return language ? language->languageData.upgradeTabs : std::vector<std::string>();
}

std::vector<std::string> BookTabTexts() {
    const core::LanguageManager* language = core::LanguageManager::instance;
    // The result has two labels or none: with "A" and an empty legend it is {}, not {"A", ""}, so
    // a non-empty result can be indexed at 0 and 1.
    if (!language || language->languageData.ordinary.empty() ||
        language->languageData.legend.empty()) {
        return {};
    }
    return {language->languageData.ordinary, language->languageData.legend};
}

std::vector<std::string> MenuCaptionTexts() {
    const core::LanguageManager* language = core::LanguageManager::instance;
    if (!language) return {};
    // Unlike BookTabTexts, blank entries and the list's length pass through unchecked, so test the
    // size before indexing.
    return language->languageData.menuNames;
}

std::vector<std::string> PanelTitleTexts() {
    const core::LanguageManager* language = core::LanguageManager::instance;
    if (!language) return {};
    return language->languageData.panelTitles;
}

}  // namespace ui
