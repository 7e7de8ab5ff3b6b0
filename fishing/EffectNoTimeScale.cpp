#include "fishing/EffectNoTimeScale.h"

#include "engine/anim/ParticleEmitter.h"

namespace fishing {

namespace {

void TakeOver(engine::Node& root) {
    engine::VisitEmitters(root, [](engine::ParticleEmitter& e) { e.SetDrivenExternally(true); });
}

}  // namespace

void EffectNoTimeScale::OnAttach() {
    if (!mParticle) mParticle = GetNode().Handle();
    if (engine::Node* root = mParticle.Get()) TakeOver(*root);
}

void EffectNoTimeScale::Update(const engine::FrameTime& frame) {
    engine::Node* root = mParticle.Get();
    if (!root) {
        mParticle = GetNode().Handle();
        root = &GetNode();
    }
    // The emitters' own updates stand aside so they are not advanced twice.
    engine::VisitEmitters(*root, [&](engine::ParticleEmitter& emitter) {
        emitter.SetDrivenExternally(true);
        // The scene updates this component only while its own node is shown.
        const engine::Node& node = emitter.GetNode();
        if (&node == &GetNode() || node.IsActiveInHierarchy()) {
            emitter.Advance(frame.realDeltaSeconds);
        }
    });
}

}  // namespace fishing
