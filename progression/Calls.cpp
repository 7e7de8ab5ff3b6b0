/*
 * Passes requests from the game's screens on to the managers that carry them out and keeps no
 * state of its own. Sounds go through the AudioManager's static instance, which is tested for null
 * on each call, so without one they are silent. The other requests fetch their manager or face
 * from the Game that the caller passes in. Callers need only forward declarations of Game and
 * LanguageData, because the manager headers are included here alone.
 */
#include "progression/Calls.h"

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/BagFace.h"
#include "core/faces/DailyTasksFace.h"
#include "core/faces/MainTasksFace.h"
#include "core/faces/TreasureHuntFace.h"
#include "core/language/LanguageData.h"
#include "core/language/TextsInUse.h"
#include "engine/scene/Scene.h"
#include "progression/BoatMemberManager.h"
#include "progression/SeaManager.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace progression::calls {

// Returns a reference, so nothing is copied. The goods screens ask again on each redraw instead of
// keeping it, which is how their texts follow a change of language.
const core::LanguageData& Texts() {
    return core::TextsInUse();
}

void PlayClickSound() {
    if (auto* audio = core::AudioManager::instance) audio->PlayClickAudio();
}
void PlayBoatUpgradeSound() {
    if (auto* audio = core::AudioManager::instance) audio->PlayUpgradeBoatAudio();
}
void PlaySkillUpgradeSound() {
    if (auto* audio = core::AudioManager::instance) audio->PlayUpgradeSkillAudio();
}
// The music stays off after this call until PlayBackgroundMusic is called, so the two belong
// together.
void PlayBossArrival() {
    if (auto* audio = core::AudioManager::instance) {
        audio->StopBackgroundMusic();
        audio->PlayBossComeAudio();
    }
}
void PlayBackgroundMusic() {
    if (auto* audio = core::AudioManager::instance) audio->PlayBackgroundMusic();
}

void AddMainTaskProgress(core::Game& game, core::TaskType type, int value) {
    game.Get<core::MainTasksFace>().AddTaskProgress(type, value);
}
void AddDailyTaskProgress(core::Game& game, core::DailyTaskType type, int value) {
    game.Get<core::DailyTasksFace>().AddTaskProgress(type, value);
}

bool TakeGoNextSeaGuideTap(core::Game& game) {
    ui::GuideManager& guide = game.Get<ui::GuideManager>();
    if (!guide.IsShowGoNextSeaGuide()) return false;
    guide.HideGoNextSeaGuide();
    return true;
}
// The test first means callers may use this without knowing whether the guide is up.
void HideQuickUpgradeGuide(core::Game& game) {
    ui::GuideManager& guide = game.Get<ui::GuideManager>();
    if (guide.IsShowQuickUpgradeGuide()) guide.HideQuickUpgradeGuide();
}
void ShowQuickUpgradeGuide(core::Game& game) {
    game.Get<ui::GuideManager>().ShowQuickUpgradeGuide();
}

void RefreshMemberDataForPosition(core::Game& game, int memberIndex) {
    game.Get<progression::BoatMemberManager>().RefreshMemberDataForPosition(memberIndex);
}
void RefreshRandomUnlockMemberData(core::Game& game) {
    game.Get<progression::BoatMemberManager>().RefreshRandomUnlockMemberData();
}
// Only memberIndex comes from the caller; the other arguments are the same for each member item
// added here.
void AddMemberBagItem(core::Game& game, int memberIndex) {
    game.Get<core::BagFace>().AddBagData(core::BagItemType::Member, core::FishBookType::Ordinary, 0,
                                         0, memberIndex, false, core::GainType::SeaFishDouble);
}
void CheckSeaCreateBottle(core::Game& game) {
    game.Get<core::TreasureHuntFace>().CheckSeaCreateBottle();
}

void HideSeaAreaDialog(core::Game& game, bool isInitData) {
    game.Get<ui::UiManager>().HideSeaAreaDialog(isInitData);
}

void SetBoatUpgradeTrembling(core::Game& game) {
    game.Get<ui::UiManager>().SetBoatUpgradeTrembling();
}

}  // namespace progression::calls
