// The return to the first sea as the player sees it: the fish-experience dialog rising and
// turning to its return face, declining it, and the animation of a confirmed return. What the
// return changes is SeaManager's (ReturnFirstSea runs the reset on its own timeline); this
// screen places, animates and hands the player's choice over.
//
// The return face lives inside the fish-experience dialog (seaAreaDialog/content/
// fishExperienceDialog/returnFace), the dim just before it in the sea sheet, so the face slides
// out with the sea dialog when the reset closes it. Its script operations keep the names the
// main screen gave them ("UiManager.ShowReturnNormalSeaDialog", ...). Main thread only.
#pragma once

#include "core/Manager.h"
#include "engine/tasks/Owner.h"
#include "engine/tween/Tween.h"

namespace engine {
class TweenRunner;
}

namespace progression {

class SeaReturnScreen : public core::Manager {
  public:
    explicit SeaReturnScreen(core::Game& game) : core::Manager(game) {}

    // Binds the buttons of the fish-experience dialog and its return face, registers the
    // script operations.
    void Awake() override;

    // The return button of the fish-experience dialog: the dialog rises and turns to its return
    // face, showing the experience the return would add, over the dim. A tap while the
    // fish-experience hint shows only dismisses the hint.
    void ShowReturnNormalSeaDialog();
    // Declines (the face's close button), or closes the face during the reset; changes nothing
    // in the saved game. The dialog sinks back to its place in 0.2 s.
    void HideReturnNormalSeaDialog();
    // 0.5 s into the return: the experience is added and the formula shows the new total.
    void ChangeExperienceText();
    // The return's animation after the player confirms (2.8 s, game clock): the added value
    // flies into the formula, the white flash covers the reset from 1.9 s to 2.8 s.
    void PlayReturnFirstSeaAnimation();
    bool IsShowReturnNormalSeaDialog() const { return isShown_; }

    int addExperienceValue = 0;  // what the face shows the return adds

  private:
    // Puts the return face back to how it rests under the normal face.
    void SetReturnFaceNormal();
    void RegisterOperations();
    engine::TweenRunner* Tweens() const;

    bool isShown_ = false;
    engine::Sequence returnFaceSequence_;
    engine::LifeToken life_;  // ends our timers and tweens when the screen goes
};

}  // namespace progression
