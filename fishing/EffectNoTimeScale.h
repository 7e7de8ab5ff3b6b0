// Keeps a particle effect running on real time: splashes and flights go on while
// the game clock is stopped (a story dialogue, an advertisement) or slowed (a
// caught boss flying to the barrel).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {
class ParticleEmitter;
}

namespace fishing {

class EffectNoTimeScale final : public engine::Cloneable<EffectNoTimeScale> {
  public:
    // The node whose effect (with the effects of its children) is driven; when
    // empty (left so, or once the node is gone), this component's own node.
    engine::NodeHandle mParticle;

    void OnAttach() override;
    bool WantsUpdate() const override { return true; }
    // Advances the effects by the frame's real time, without restarting them.
    void Update(const engine::FrameTime& frame) override;
    void RemapNodes(const engine::NodeRemap& remap) override { mParticle = remap.Map(mParticle); }

  private:
    // The emitters of a driven node without children (a pooled splash), kept
    // while it is the same node and no emitter anywhere came or went: a
    // thousand splashes would otherwise walk their components every frame.
    std::vector<engine::ParticleEmitter*> emitters_;
    const engine::Node* emittersOf_ = nullptr;
    std::uint64_t emittersKey_ = 0;
};

}  // namespace fishing
