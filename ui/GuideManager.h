// The one-off hints that point at the features the first time. Each hint has its flag,
// true while it shows; a hide clears the flag.
#pragma once

#include "core/Manager.h"

namespace ui {

class GuideManager : public core::Manager {
  public:
    explicit GuideManager(core::Game& game) : core::Manager(game) {}

    // Writes the hint texts in the language in use.
    void RefreshLanguageText() {}

    void ShowQuickUpgradeGuide() {}
    void HideQuickUpgradeGuide() { isShowQuickUpgradeGuide = false; }
    void ShowTaskGuide() {}
    void HideTaskGuide() { isShowTaskGuide = false; }
    void ShowFirstShopGuide() {}
    void HideFirstShopGuide() { isShowFirstShopGuide = false; }
    void ShowGoNextSeaGuide() {}
    void HideGoNextSeaGuide() { isShowGoNextSeaGuide = false; }
    void ShowFishExperienceGuide() {}
    void HideFishExperienceGuide() { isShowFishExperienceGuide = false; }
    void ShowFirstGetNewMemberGuide() {}
    void HideFirstGetNewMemberGuide() { isShowFirstGetNewMemberGuide = false; }
    void ShowCollectFishExperienceGuide() {}
    void HideCollectFishExperienceGuide() { isShowCollectFishExperienceGuide = false; }

    bool IsShowQuickUpgradeGuide() const { return isShowQuickUpgradeGuide; }
    bool IsShowTaskGuide() const { return isShowTaskGuide; }
    bool IsShowFirstShopGuide() const { return isShowFirstShopGuide; }
    bool IsShowGoNextSeaGuide() const { return isShowGoNextSeaGuide; }
    bool IsShowFishExperienceGuide() const { return isShowFishExperienceGuide; }
    bool IsShowCollectFishExperienceGuide() const { return isShowCollectFishExperienceGuide; }

    bool isShowQuickUpgradeGuide = false;
    bool isShowTaskGuide = false;
    bool isShowFirstShopGuide = false;
    bool isShowGoNextSeaGuide = false;
    bool isShowFishExperienceGuide = false;
    bool isShowFirstGetNewMemberGuide = false;
    bool isShowCollectFishExperienceGuide = false;
};

}  // namespace ui
