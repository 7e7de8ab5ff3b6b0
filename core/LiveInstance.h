// The manager a script operation acts on. Operations are registered once and outlive a scene
// (a restart makes new managers), so they reach the running manager through its `instance`,
// never a captured one.
#pragma once

#include "engine/script/OperationRegistry.h"

namespace core {

// The running T; throws an operation error (reported by the script runner) when no game scene
// runs.
template <class T>
T& LiveInstance() {
    if (!T::instance) throw engine::script::OperationError("no game scene is running");
    return *T::instance;
}

}  // namespace core
