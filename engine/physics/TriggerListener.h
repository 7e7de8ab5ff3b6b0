// Components that want to hear about their node's colliders touching others
// implement this; every listener on the collider's node is told, in component
// order, after the collider's own callbacks.
#pragma once

namespace engine {

class Collider;

class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    // `self` is the collider of this node, `other` the one it started touching.
    virtual void OnTriggerEnter(Collider& /*self*/, Collider& /*other*/) {}
    // Called when two live colliders stop touching (not when one is switched off,
    // hidden or destroyed).
    virtual void OnTriggerExit(Collider& /*self*/, Collider& /*other*/) {}
};

}  // namespace engine
