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
    if (!mParticle) mParticle = GetNode().Handle();
    engine::Node* root = mParticle.Get();
    if (!root) return;
    // The emitters' own updates stand aside so they are not advanced twice.
    engine::VisitEmitters(*root, [&](engine::ParticleEmitter& emitter) {
        emitter.SetDrivenExternally(true);
        if (emitter.GetNode().IsActiveInHierarchy()) emitter.Advance(frame.realDeltaSeconds);
    });
}

}  // namespace fishing
