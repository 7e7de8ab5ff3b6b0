/*
 * Turns a node's local rect into world points, its centre or a random point on a line through that
 * centre, and supplies a generator for such draws.
 */
#include "fishing/SpawnArea.h"

#include "core/AppServices.h"

namespace fishing {

engine::Vec2 AreaCentre(const engine::Node& area) {
    const engine::Rect rect = area.LocalRect();
    return area.LocalToWorld({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
}

engine::Vec2 AreaPoint(const engine::Node& area, CreateFishArrow arrow, engine::Random& random) {
    const engine::Rect rect = area.LocalRect();
    // Only one coordinate is redrawn below; the other stays central.
    engine::Vec2 local{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    if (arrow == CreateFishArrow::Top || arrow == CreateFishArrow::Bottom) {
        local.x = random.RangeFloat(rect.x, rect.x + rect.width);
    } else {
        local.y = random.RangeFloat(rect.y, rect.y + rect.height);
    }
    return area.LocalToWorld(local);
}

engine::Random& FishingRandom() {
    if (engine::Random* random = core::Services().random) return *random;
    // Static, so later calls continue one sequence instead of restarting it.
    static engine::Random fallback;
    return fallback;
}

}  // namespace fishing
