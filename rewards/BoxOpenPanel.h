// The box-opening panel as the player sees it: the box model of the open grade hops in
// over a widening ring, lights up at the first tap and squashes at each later one, each
// revealed good pops up spinning above the box and lands in the reward grid, and the
// panel resets when it closes. It decides nothing: BoxManager tells it what to show.
//
// Nodes below "openBoxPanel": boxes/box0..box2 (each with "body" and "light"), mask,
// rewardIcon (with "bg", "icon", "effect"), rewardContent (the grid; its first child is
// the cell template, with "icon"), countText. Missing parts are skipped. Game clock.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "engine/tween/Tween.h"

namespace engine {
class Scene;
class TweenRunner;
class TaskRunner;
}  // namespace engine

namespace rewards {

class BoxOpenPanel {
  public:
    // Finds the panel below the scene root, binds every box model's tap to `onTap` and
    // builds the reusable reward-icon pop.
    void Attach(engine::Scene& scene, std::function<void()> onTap);
    bool IsAttached() const { return static_cast<bool>(panel_); }

    // Shows the panel with the model of `level` and plays its entrance (0.3 s fade, then
    // a 0.8 s hop).
    void Show(int level);
    // Hides the panel at once and puts the model, the ring and the reward icon back to rest.
    void Hide(int level);
    // Makes the grid hold at least `cells` cells and hides every one of them.
    void PrepareCells(int cells);
    // The light of the model: on at the first tap, off with the last good.
    void SetLight(int level, bool on);
    // The squash of a later tap (tag 999, shared with the boat pulse: a running one ends).
    void Squash(int level);
    // The reward icon pops up spinning with the good's picture and frame.
    void PlayGetBoxGoodAnimation(const std::string& icon, const std::string& bg);
    // Cell `index` of the grid shows the good and grows in (0.5 s).
    void RevealCell(int index, const std::string& icon, const std::string& bg);
    // "revealed/total" over the grid.
    void SetCount(int revealed, int total);

    static constexpr int kSquashTag = 999;  // shared with the boat pulse
    static constexpr int kRewardIconTag = 789;

  private:
    engine::Node* Model(int level) const;
    engine::TweenRunner* Tweens() const;
    engine::TaskRunner* Tasks() const;

    engine::Scene* scene_ = nullptr;
    engine::NodeHandle panel_, boxes_, mask_, rewardIcon_, rewardContent_, countText_;
    engine::Sequence getBoxGoodSequence_;
    engine::Sequence boxAnimSequence_;
    engine::LifeToken life_;
};

}  // namespace rewards
