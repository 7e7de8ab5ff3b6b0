// Keeps a particle effect running on real time: splashes and flights go on while
// the game clock is stopped (a story dialogue, an advertisement) or slowed (a
// caught boss flying to the barrel).
#pragma once

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace fishing {

class EffectNoTimeScale final : public engine::Cloneable<EffectNoTimeScale> {
  public:
    // The node whose effect (with the effects of its children) is driven; when
    // left empty, this component's own node.
    engine::NodeHandle mParticle;

    void OnAttach() override;
    bool WantsUpdate() const override { return true; }
    // Advances the effects by the frame's real time, without restarting them.
    void Update(const engine::FrameTime& frame) override;
    void RemapNodes(const engine::NodeRemap& remap) override { mParticle = remap.Map(mParticle); }
};

}  // namespace fishing
