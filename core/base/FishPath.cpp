/*
 * Samples a quadratic curve into the fixed list of points a fish follows, and works out a boss's
 * hit points from the fish book. The path depends on its arguments alone, while the hit points are
 * read from the running game manager and the stored sea point on every call.
 */
#include "core/base/FishPath.h"

#include "core/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"

namespace core {

engine::Vec2 GetBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

std::array<engine::Vec2, kFishPathPoints> CreateFishPath(engine::Vec2 startTrans,
                                                         engine::Vec2 endTrans, float height) {
    const engine::Vec2 bend{0.0f, 0.0f};
    const engine::Vec2 control = (startTrans + endTrans) * 0.5f + bend * height;
    std::array<engine::Vec2, kFishPathPoints> path{};
    // Counting from 1 leaves the start out: the first point lies at t = 1/20 = 0.05 and the last
    // at t = 1.
    for (int k = 1; k <= kFishPathPoints; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(kFishPathPoints);
        path[static_cast<std::size_t>(k - 1)] = GetBezierPoint(t, startTrans, control, endTrans);
    }
    // The sum above rounds; the path must end exactly where the fish is told it ends.
    path.back() = endTrans;
    return path;
}

Money GetBossHp() {
    const GameManager* manager = GameManager::instance;
    if (!manager) return Money(0);
    const auto& bosses = manager->gameData.bookData.bossFishBookData;
    const int point = PlayerPrefsUtils::GetInt(Key::nowPoint, 1);
    // Sea points count from 1 while the list counts from 0. Testing for values below 1 first keeps
    // a negative number from turning into a huge index in the cast.
    if (point < 1 || static_cast<std::size_t>(point) > bosses.size()) return Money(0);
    const FishBookData& boss = bosses[static_cast<std::size_t>(point - 1)];
    return Money::FromWholeValueUnit(boss.value, boss.unit) * Money(20);
}

}  // namespace core
