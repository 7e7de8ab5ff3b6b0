// The one-off hints that point at the features the first time.
#pragma once

#include "core/Manager.h"

namespace ui {

class GuideManager : public core::Manager {
  public:
    explicit GuideManager(core::Game& game) : core::Manager(game) {}

    void RefreshLanguageText() {}
    void ShowTaskGuide() {}
    void HideTaskGuide() {}

    bool isShowGoNextSeaGuide = false;
};

}  // namespace ui
