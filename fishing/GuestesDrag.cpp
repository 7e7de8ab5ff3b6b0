/*
 * Carries a particle effect and a trigger collider along with the pointer: a press places and
 * starts both, a drag moves them, and a release stops them where they last were. The callbacks
 * installed on attach drive this, and the two node handles are resolved anew on each event, so an
 * empty one is skipped.
 */
#include "fishing/GuestesDrag.h"

#include "engine/anim/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/PointerHandler.h"

namespace fishing {
namespace {

template <class Fn>
void ForEachEmitter(engine::Node& node, Fn&& fn) {
    if (auto* emitter = node.GetComponent<engine::ParticleEmitter>()) fn(*emitter);
    // Passed on as an lvalue, not forwarded, because the same callable runs again for each sibling
    // and descendant.
    for (const auto& child : node.Children()) ForEachEmitter(*child, fn);
}

void SetCollider(const engine::NodeHandle& handle, bool enabled) {
    if (engine::Node* node = handle.Get()) {
        if (auto* collider = node->GetComponent<engine::Collider>()) collider->enabled = enabled;
    }
}

}  // namespace

void GuestesDrag::OnAttach() {
    auto* handler = GetNode().GetComponent<engine::PointerHandler>();
    if (!handler) handler = &GetNode().AddComponent<engine::PointerHandler>();
    // These capture this, so they must not fire once the component is gone.
    handler->onDown = [this](const engine::PointerEvent& event) { OnPointerDown(event.position); };
    handler->onDrag = [this](const engine::PointerEvent& event) { OnPointerMove(event.position); };
    handler->onUp = [this](const engine::PointerEvent& /*event*/) { OnPointerUp(); };
}

void GuestesDrag::OnPointerDown(engine::Vec2 position) {
    if (engine::Node* effect = point.Get()) {
        effect->SetPosition(position);
        ForEachEmitter(*effect, [](engine::ParticleEmitter& emitter) { emitter.Play(); });
    }
    // Moved before it is switched on; otherwise a press at (200, 50) after a release at (10, 10)
    // would enable the collider at the old spot.
    if (engine::Node* check = collisionCheck.Get()) check->SetPosition(position);
    SetCollider(collisionCheck, true);
}

void GuestesDrag::OnPointerMove(engine::Vec2 position) {
    if (engine::Node* effect = point.Get()) effect->SetPosition(position);
    if (engine::Node* check = collisionCheck.Get()) check->SetPosition(position);
}

void GuestesDrag::OnPointerUp() {
    if (engine::Node* effect = point.Get()) {
        ForEachEmitter(*effect, [](engine::ParticleEmitter& emitter) { emitter.Stop(); });
    }
    SetCollider(collisionCheck, false);
}

}  // namespace fishing
