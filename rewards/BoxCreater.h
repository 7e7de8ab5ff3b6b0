// Sends the floating reward boxes down the sea on five fixed timers (money, diamond, three
// grades of equipment box) and floats in the treasure hunt's bottle. The timers are anchored to
// stored wall-clock times, so after a restart each kind resumes its cycle where wall-clock time
// says it is; time spent closed creates no boxes.
//
// It builds the box layer under the game canvas: a top band where boxes appear, a bottom band
// they head for, exit bands tagged "BoxDismiss" beside and below the sea, the bottle's resting
// point and an inactive holder of the templates. Every timer runs on the game clock.
#pragma once

#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace rewards {

class BoxCreater : public core::Manager {
  public:
    explicit BoxCreater(core::Game& game);
    ~BoxCreater() override;

    // Builds the layer and the templates, switches on the box tags, registers the operations.
    void Awake() override;
    // Starts the five timers from their stored times.
    void Start() override;
    // Counts the timers on (money, diamond, equipment 1, 2, 3) and creates due boxes.
    void Update(const engine::FrameTime& frame) override;

    // The starting value of a timer of `periodSeconds`, from the Unix time stored under `key`:
    // seconds since that anchor, modulo the period. A missing, damaged or future anchor is
    // replaced by now - 1 (so the timer starts at 1 s) and stored.
    static float InitCreateTime(std::string_view key, float periodSeconds);

    void CreateMoneyBoxCountDown(float deltaSeconds);
    void CreateDiamondBoxCountDown(float deltaSeconds);
    void CreateGoodBoxCountDown(float deltaSeconds);

    // A box of `prefab`'s kind from the pool, at a random point of the top band, heading for a
    // random point of the bottom band. Stores now as the money box time. Returns the box.
    engine::NodeHandle CreateBox(const engine::NodeHandle& prefab);
    // The treasure bottle: floats from the top band to driftingBottleTarget in 5 s and bobs
    // there until touched. While a bottle still floats no second one is made (the one floating
    // is returned).
    engine::NodeHandle CreateDriftingBottle();
    engine::NodeHandle CreateDriftingBottle(const engine::NodeHandle& prefab);

    // Boxes (and the bottle) floating now.
    int FloatingBoxCount() const;
    // World position of the i-th floating box in layer order; zero when there is none.
    engine::Vec2 FloatingBoxPosition(int index) const;

    // Layer and templates (scene data, built at wake).
    engine::NodeHandle boxContent, top, bottom, driftingBottleTarget;
    engine::NodeHandle moneyBox, diamondBox, good1Box, good2Box, good3Box, driftingBottle;

    // Seconds since the last box of each kind (game clock).
    float moneyBoxTimer = 0.0f;
    float diamondBoxTimer = 0.0f;
    float good1BoxTimer = 0.0f;
    float good2BoxTimer = 0.0f;
    float good3BoxTimer = 0.0f;

    // Seconds the bottle takes to reach its resting point, and its bobbing.
    static constexpr float kBottleFloatSeconds = 5.0f;
    static constexpr float kBottleBobSeconds = 2.0f;
    static constexpr float kBottleBobStrength = 15.0f;

  private:
    void BuildLayer();
    void RegisterOperations();
    std::vector<engine::Node*> Floating() const;
    engine::Vec2 RandomOnBand(const engine::NodeHandle& band) const;
};

}  // namespace rewards
