// The game's three short stories, each a run of typed-out lines the player moves on by tapping:
// the arrival story on a new game (a full-screen intro, two lines of the captain, then the
// catch-a-fish hint), the visitor story after the first main task's reward (a visitor's boat
// comes alongside, then the free first crew member) and the fish-experience story after the
// sixth (a gift of caught fish, then the sea dialog with its hints).
//
// Nothing of a story is stored: a game closed mid-story plays the arrival story again at the
// next start while the preference "isFirstGame" is still true (the quick-upgrade hint clears
// it). The intro runs on the real clock with the game clock stopped; everything else runs on
// the game clock. Main thread only.
#pragma once

#include <vector>

#include <functional>
#include <string>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "engine/tween/Tween.h"

namespace ui {

// The dialogue line on screen, in story order.
enum class StoryStates {
    ComeDialogue1,
    ComeDialogue2,
    NpcDialogue1,
    NpcDialogue2,
    FirstMemberDialogue1,
    FirstMemberDialogue2,
    FirstMemberDialogue3,
    CollectFishExperience1,
    CollectFishExperience2,
    CollectFishExperience3,
};

class StoryManager : public core::Manager {
  public:
    explicit StoryManager(core::Game& game) : core::Manager(game) {}
    ~StoryManager() override;

    // Looks up the story nodes, registers the script operations. A run with
    // the guides turned off stores the first-time flags as done here.
    void Awake() override;
    // Plays the arrival story when it is due, then builds the mask's tween.
    void Start() override;

    // The arrival story, while "isFirstGame" is true: the home menus slide away and the intro
    // starts 1 s later (game clock).
    void ShowFirstStory();
    // The intro's skip button: through an interstitial when one is loaded, else at once.
    void QuickBackground();
    // Ends the intro where it stands and starts the first dialogue. Does nothing unless the
    // intro is running, so a late second close of the advertisement starts nothing twice.
    void QuickBackgroundCallback();
    // A tap on the story: moves the dialogue on; ignored while a line is still typing.
    void NextStory();
    // The story after the first main task: the visitor's boat drives in (4 s) once the screen
    // is free (UiManager::AutoShows). Nothing in a run with the guides off
    // (GuideManager::IsQuiet); Play... runs it at once regardless.
    void ShowNpcFirstComeStory();
    void PlayNpcFirstComeStory();
    // The story after the sixth main task: three lines, then the sea dialog (as above).
    void ShowGoCollectFishExperienceDialogue();
    void PlayGoCollectFishExperienceDialogue();
    // The catch-a-fish hint: 5 s, or until a fish touches the touch trail.
    void ShowFishGuide();
    void HideFishGuide();
    // The mask under a dialogue: to alpha 0.1 in 0.3 s, and back (deactivated after 0.3 s).
    void ShowMask();
    void HideMask();

    // The story layer (children: 0 intro, 1 captain's box, 2 catch-a-fish hint, 3 visitor's box).
    engine::Node* StoryContent() const { return storyContent.Get(); }
    // Whether the intro's sequence is on (running, or waiting for its skip to finish).
    bool IsIntroRunning() const { return isIntroRunning_; }

    engine::NodeHandle storyContent, npcBoat, myBoat, mask;
    bool isFishGuide = false;      // set when the catch-a-fish hint first shows; never cleared
    bool isShowFishGuide = false;  // the catch-a-fish hint is on screen
    engine::Vec2 npcNormalAnchoredPosition{};
    float timeStory = 0.1f;   // seconds per character of the intro
    float time = 0.03f;       // seconds per character of a dialogue line
    float skipStoryTime = 0;  // where the intro's fade-out starts on its timeline, seconds
    StoryStates states = StoryStates::ComeDialogue1;
    bool isCanClick = false;
    engine::Sequence maskTweener;

    static constexpr int kIntroTag = 654;

  private:
    void FindNodes();
    void RegisterOperations();
    void ShowIntro();
    void FinishIntro();

    // The steps of the dialogues.
    void ShowFirstDialogue();
    void ShowFirstDialogueSecond();
    void HideFirstDialogue();
    void NpcBoatDriveOver();
    void MyBoatRightDrive();
    void ShowNpcDialogue();
    void ShowNpcDialogueSecond();
    void HideNpcDialogue();
    void NpcBoatGoAway();
    void MyBoatComeBack();
    void ShowFirstMemberDialogue();
    void ShowFirstMemberDialogueSecond();
    void ShowFirstMemberDialogueThird();
    void HideFirstMemberDialogue();
    void ShowGoCollectFishExperienceDialogueSecond();
    void ShowGoCollectFishExperienceDialogueThird();
    void HideGoCollectFishExperienceDialogue();

    // One line: the first line of a dialogue slides its box up before typing.
    void ShowLine(int box, StoryStates state, int entry, bool opening);
    // Slides box `box` down and deactivates it; then `after`. characterDelaySeconds: when the
    // portrait starts going down.
    void HideBox(int box, float characterDelaySeconds, std::function<void()> after);
    engine::Node* Box(int index) const;
    // Entry `index` of the story lines with its line-break markers put in; empty when missing.
    std::string StoryLine(int index) const;

    bool isIntroRunning_ = false;
    engine::LifeToken life_;                   // ends our timers and tweens when the manager goes
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace ui
