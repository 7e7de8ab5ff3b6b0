// The opening story and the stories that follow the first and sixth main tasks.
#pragma once

#include "core/Manager.h"

namespace ui {

class StoryManager : public core::Manager {
  public:
    explicit StoryManager(core::Game& game) : core::Manager(game) {}

    // Hides the catch-a-fish hint of the opening story if it shows.
    void HideFishGuide() { isShowFishGuide = false; }
    // The story after the first main task: the first crew member arrives.
    void ShowNpcFirstComeStory() {}
    // The story after the sixth main task: off to collect fish experience.
    void ShowGoCollectFishExperienceDialogue() {}

    bool isShowFishGuide = false;
};

}  // namespace ui
