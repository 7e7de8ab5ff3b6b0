// A bottle washed up in the sea that simply goes into the bag when the trail touches it (an
// item of kind DriftingBottle); the exit band gives it back to the pool. The treasure hunt's own
// bottle is a Box of kind DriftingBottle instead, which opens a map fragment.
#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Clone.h"

namespace rewards {

class DriftingBottle final : public engine::Cloneable<DriftingBottle>,
                             public engine::TriggerListener {
  public:
    void OnTriggerEnter(engine::Collider& self, engine::Collider& other) override;
    bool IsCaught() const { return isCaught_; }

  private:
    // Destruction waits for the frame's end: a second contact in the same step must not pay again.
    bool isCaught_ = false;
};

}  // namespace rewards
