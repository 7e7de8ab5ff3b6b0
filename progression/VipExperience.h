// VIP experience: the points every rewarded ad watched to its end adds, the VIP
// level they raise (one per 100 points), its skill point and the level rewards,
// all kept in the saved model's VipData. VipManager fills the screens from it.
#pragma once

#include <functional>

#include "core/data/SkillData.h"
#include "core/data/VipData.h"

namespace core {
class Game;
}

namespace progression {

class VipExperience {
  public:
    VipExperience() = delete;

    static constexpr int kLevelExperience = 100;  // points per VIP level

    // experienceValue += value; at 100 or more it drops by 100 and the level and the
    // skill points rise by one, and addSkill gets every entry of each level reward
    // of exactly the new level. At most one level per call. Returns whether a level
    // was gained. A value <= 0 changes nothing.
    static bool AddExperience(core::VipData& vip, int value,
                              const std::function<void(const core::SkillData&)>& addSkill);

    // VipManager::AddVipExperienceValue of the running game: AddExperience on the model,
    // the new level's entries into the bonus totals, the VIP screens, then the save.
    static void AddVipExperienceValue(core::Game& game, int value);

    // The reward of a watched ad: Config::lookAdsAddExperience points credited and saved at
    // once, then shown by PlayVipGetValueAnimation.
    static void GrantAdExperience(core::Game& game);

    // The picture of the ad's points, already credited: the VIP button (node "vip") flies
    // out, grows and comes back while its bar counts the points in, one every 0.06 s of game
    // time from 0.56 s on.
    static void PlayVipGetValueAnimation(core::Game& game);
};

}  // namespace progression
