#include "core/records/Records.h"

#include "core/AppServices.h"
#include "engine/core/Log.h"

namespace core {

engine::RecordStore& Records() {
    if (engine::RecordStore* store = Services().records) return *store;
    static engine::RecordStore standIn;
    static bool warned = false;
    if (!warned) {
        engine::LogWarning("no record store set; records live in memory only");
        warned = true;
    }
    return standIn;
}

}  // namespace core
