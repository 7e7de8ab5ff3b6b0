// The timed challenge's panels as the player sees them: the invitation (way A, through the main
// screen's panel calls), the progress bar, and the victory, failure and blind-box panels (reset,
// filled by TimedChallengeManager, then one sequence made for the showing). What the challenge's
// state does is TimedChallengeManager's; these show, hide and hand the player's choices over.
// Their script operations keep the names the main screen gave them ("UiManager.
// ShowChallengeVictoryPanel", ...). Every timer runs on the game clock. Main thread only.
#pragma once

#include "core/Manager.h"
#include "engine/tasks/Owner.h"

namespace engine {
class TweenRunner;
}

namespace ui {
class UiManager;
}

namespace fishing {

class ChallengeScreens : public core::Manager {
  public:
    explicit ChallengeScreens(core::Game& game) : core::Manager(game) {}

    // Binds the invitation's decline button, registers the script operations.
    void Awake() override;

    // --- invitation and progress bar ------------------------------------------------------
    void ShowChallengeDialog();
    // Declined (isAccept false): the next invitation comes a whole interval later. Accepted:
    // the progress bar shows once the invitation has gone.
    void HideChallengeDialog(bool isAccept);
    void ShowChallengeProgress();
    void HideChallengeProgress();

    // --- results --------------------------------------------------------------------------
    // The victory panel: reset, filled by the challenge, shown, animated (its plain receive
    // button shows last, at 4.5 s).
    void ShowChallengeVictoryPanel();
    // The victory panel's receive: the won diamonds fly to the counter, the challenge ends.
    void HideChallengeVictoryPanel();
    // Only deactivates the victory panel: the blind boxes follow.
    void HideChallengeVictoryPanelForDoubleReward();
    void InitChallengeVictoryNormal();
    void PlayChallengeVictoryAnimation();
    // The failure panel: reset, filled, shown, the challenge marked lost (saved), animated.
    void ShowChallengeFailurePanel();
    // isContinue: the lost challenge goes on for 300 s (after its ad) and the bar returns;
    // otherwise the challenge ends and the stake is lost.
    void HideChallengeFailurePanel(bool isContinue);
    void InitChallengeFailureNormal();
    void PlayChallengeFailureAnimation();
    // The blind boxes: reset, filled (a new shuffle), shown, the boxes spin in.
    void ShowBlindBoxPanel();
    void HideBlindBoxPanel();
    void SetBlindBoxUiNormal();
    void PLayShowBlindBoxAnimation();

  private:
    void BindButtons();
    void RegisterOperations();
    ui::UiManager& Ui() const;
    engine::TweenRunner* Tweens() const;

    engine::LifeToken life_;  // ends our timers when the screens go
};

}  // namespace fishing
