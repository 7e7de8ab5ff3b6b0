#include "progression/VipExperience.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Config.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "progression/VipManager.h"

namespace progression {

bool VipExperience::AddExperience(core::VipData& vip, int value,
                                  const std::function<void(const core::SkillData&)>& addSkill) {
    if (value <= 0) return false;
    vip.experienceValue += value;
    if (vip.experienceValue < kLevelExperience) return false;
    vip.experienceValue -= kLevelExperience;
    vip.vipLevel += 1;
    vip.skillsCount += 1;
    for (const core::VipLevelSkill& reward : vip.vipLevelSkillsList) {
        // Equality picks the new level's rewards alone; those of lower levels were handed out when
        // they were reached. Going from level 2 to 3 skips an entry that needs 2.
        if (reward.needVipLevel != vip.vipLevel) continue;
        for (const core::SkillData& entry : reward.skills) {
            if (addSkill) addSkill(entry);
        }
    }
    return true;
}

void VipExperience::AddVipExperienceValue(core::Game& game, int value) {
    game.Get<progression::VipManager>().AddVipExperienceValue(value);
}

void VipExperience::GrantAdExperience(core::Game& game) {
    game.Get<progression::VipManager>().AddVipExperiencePoints(core::Config::lookAdsAddExperience);
    PlayVipGetValueAnimation(game);
}

void VipExperience::PlayVipGetValueAnimation(core::Game& game) {
    engine::Scene& scene = game.Scene();
    auto* tasks = scene.GetService<engine::TaskRunner>();
    const int points = core::Config::lookAdsAddExperience;
    if (tasks == nullptr) return;  // no clock to spread them over: the bar shows them now
    VipManager& vipManager = game.Get<progression::VipManager>();
    vipManager.HoldShownExperience(points);
    const engine::Owner owner(scene.Root());
    for (int i = 0; i < points; ++i) {
        tasks->After(
            0.56f + 0.06f * static_cast<float>(i),
            [&vipManager] { vipManager.ShowHeldExperience(1); }, owner);
    }
    engine::Node* vip = vipManager.Vip();
    auto* tweens = scene.GetService<engine::TweenRunner>();
    if (vip == nullptr || tweens == nullptr || !vip->HasRect()) return;
    // A second ad's animation takes over from the first one's, wherever it has got to.
    tweens->KillTweensOf(*vip);
    engine::Node* bar = vip->Find("progressBg");
    if (bar != nullptr) tweens->KillTweensOf(*bar);
    const float back = 0.8f + 0.06f * static_cast<float>(points + 2);
    tweens->AnchorMove(*vip, {460.0f, -350.0f}, 0.3f).SetEase(engine::Ease::Linear).SetLink(*vip);
    tweens->Scale(*vip, 2.0f, 0.2f).SetEase(engine::Ease::OutBack).SetLink(*vip);
    tweens->Scale(*vip, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(back).SetLink(*vip);
    // The experience bar opens beside the button while the points come in, then folds.
    if (bar != nullptr) {
        const float fold = 0.5f + 0.06f * static_cast<float>(points + 2);
        tweens->Scale(*bar, engine::Vec2{1.0f, 1.0f}, 0.3f)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.2f)
            .SetLink(*bar);
        tweens->Scale(*bar, engine::Vec2{0.0f, 1.0f}, 0.3f)
            .SetEase(engine::Ease::Linear)
            .SetDelay(fold)
            .SetLink(*bar);
    }
    // Home is the button's place in the menu (the left menu or the holder that keeps it on
    // screen while the shop is open: both lay it out at the same anchored place).
    tweens->AnchorMove(*vip, vipManager.VipRestPosition(), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(back)
        .SetLink(*vip);
}

}  // namespace progression
