#include "fishing/EffectNoTimeScale.h"

#include "engine/anim/ParticleEmitter.h"

namespace fishing {

namespace {

void TakeOver(engine::Node& root) {
    engine::VisitEmitters(root, [](engine::ParticleEmitter& e) { e.SetDrivenExternally(true); });
}

}  // namespace

void EffectNoTimeScale::OnAttach() {
    engine::Node* root = mParticle.Get();
    TakeOver(root ? *root : GetNode());
}

void EffectNoTimeScale::Update(const engine::FrameTime& frame) {
    // Left empty for its own node: an empty handle is told without reading the
    // node's shared record, a cache miss per splash and frame.
    engine::Node* root = mParticle.Get();
    if (!root) {
        mParticle = {};  // a driven node that is gone: its own from now on
        root = &GetNode();
    }
    if (root->Children().empty()) {
        // Nothing below to show or hide: the emitters here run or stand together.
        const bool runs = root == &GetNode() || root->IsActiveInHierarchy();
        const std::uint64_t key = engine::ParticleEmitter::AttachChanges();
        if (emittersOf_ != root || emittersKey_ != key) {
            emitters_.clear();
            engine::VisitEmitters(*root,
                                  [this](engine::ParticleEmitter& e) { emitters_.push_back(&e); });
            emittersOf_ = root;
            emittersKey_ = key;
        }
        for (engine::ParticleEmitter* emitter : emitters_) {
            emitter->SetDrivenExternally(true);
            if (runs) emitter->Advance(frame.realDeltaSeconds);
        }
        return;
    }
    emittersOf_ = nullptr;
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
