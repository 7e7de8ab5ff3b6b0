// The VIP model: experience, purchases, the reset, the mending of a damaged record and
// the script operations. The screens are filled in VipScreens.cpp.
#include "progression/VipManager.h"
#include "ads/AdsManager.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/Config.h"
#include "core/save/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/script/OperationRegistry.h"
#include "progression/BonusSums.h"
#include "progression/VipExperience.h"
#include "progression/VipTree.h"
#include "ui/UiManager.h"

namespace progression {

namespace {

// Every tree skill and every level reached, `sign` times (+1 adds, -1 takes away).
void AddVipShare(core::GameManager& gameManager, const core::VipData& vip, int sign) {
    // The share is the level times the sign: a skill at level 3 adds +3 or takes away -3, and an
    // unlearned one at level 0 changes nothing.
    for (const auto& row : vip.vipSkillsDataContent) {
        for (const core::VipSkills& skill : row.vipSkillsData) {
            gameManager.AddSkillValue(skill.skillData, sign * skill.skillLevel, true);
        }
    }
    for (const core::VipLevelSkill& level : vip.vipLevelSkillsList) {
        // At level 4 the rewards for levels 1 to 4 count once each and the one for level 5 is
        // skipped.
        if (level.needVipLevel > vip.vipLevel) continue;
        for (const core::SkillData& entry : level.skills)
            gameManager.AddSkillValue(entry, sign, true);
    }
}

}  // namespace

VipManager::~VipManager() = default;

// Refers to the record inside the game's own model, not a copy: a change through it takes effect
// at once, but reaches the save only through Save().
core::VipData& VipManager::Data() const {
    return game_.Get<core::GameManager>().gameData.vipData;
}

void VipManager::Awake() {
    // Without an ads manager no ad reward is registered; the script operation for it works all the
    // same.
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(
            ads->RegisterVipReward([this] { VipExperience::GrantAdExperience(game_); }));
    }
    languageSubscription_ = game_.Events().languageChanged.Subscribe(core::SubscriberOrder::Vip,
                                                                     [this] { RefreshVipText(); });
    // Comes before the lookups and builders below, so whatever they read from the record is
    // already mended.
    MendRecord();
    FindNodes();
    BuildLevelList();
    BuildSkillTree();
    RegisterOperations();
    RegisterDumpSection();
}

void VipManager::Start() {
    BindPanelButtons();
    InitVipDetailsClickListener();
    InitVipSkillDetailsClickListener();
    InitSkillData();
    RefreshVipText();
    RefreshVipLevel();
}

// Repairs the record in place, with the shipped data as reference when it can be loaded, then
// corrects the bonus totals by the difference. A sound record leaves the totals untouched.
void VipManager::MendRecord() {
    core::GameData shipped;
    const bool haveShipped = core::GameDataUtils::LoadContentGameData(shipped);
    core::VipData& record = Data();
    // Has to be copied before the mending, which writes into the record itself; the old levels are
    // needed below.
    const core::VipData before = record;
    const std::vector<std::string> mended =
        MendVipData(record, haveShipped ? &shipped.vipData : nullptr);
    if (mended.empty()) return;
    for (const std::string& line : mended) engine::LogWarning("VIP record mended: " + line);
    // The totals were summed from the damaged record when the model was loaded.
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // Taking off the old share and adding the new one leaves just the difference: a skill mended
    // from level 9 to 5 changes its total by -9 + 5 = -4.
    AddVipShare(gameManager, before, -1);
    AddVipShare(gameManager, record, +1);
}

void VipManager::Save() {
    game_.Get<core::GameManager>().SaveGameData();
}

void VipManager::StatisticalVipSkills() {
    // Find can give null where Get is expected to deliver, so without a GameManager this does
    // nothing.
    if (auto* gameManager = game_.Find<core::GameManager>()) SumVipSkills(*gameManager);
}

// Goes through AddExperience once, so a large value gives one level at most: 30 points plus 250
// leave 180 points and one more level. The screens are refreshed and the game saved even if the
// value changed nothing.
void VipManager::AddVipExperienceValue(int value) {
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // Each reward entry goes in once, the same weight AddVipShare gives it, so the running totals
    // agree with that count.
    VipExperience::AddExperience(Data(), value, [&gameManager](const core::SkillData& entry) {
        gameManager.AddSkillValue(entry, 1, true);
    });
    RefreshVipLevel();
    InitSkillData();
    Save();
}

// Credits the points one by one so that each level crossed is granted with its rewards, which one
// call with the whole sum would not do: 95 points plus 210 give three levels and leave 5.
void VipManager::AddVipExperiencePoints(int points) {
    if (points <= 0) return;
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    for (int i = 0; i < points; ++i) {
        VipExperience::AddExperience(Data(), 1, [&gameManager](const core::SkillData& entry) {
            gameManager.AddSkillValue(entry, 1, true);
        });
    }
    // Refreshed and saved once after the loop, not for each point.
    RefreshVipLevel();
    InitSkillData();
    Save();
}

// Holds back points on the screen only; the record already has them. Holds add up, so a second
// ad's points join those the first has not finished showing.
void VipManager::HoldShownExperience(int points) {
    if (points <= 0) return;
    heldExperience_ += points;
    RefreshVipLevel();
}

void VipManager::ShowHeldExperience(int points) {
    // Stops at 0, so releasing more than is held cannot make the screen run ahead of the record.
    heldExperience_ = std::max(0, heldExperience_ - points);
    RefreshVipLevel();
}

// Works on a copy, so the saved record stays as it is. With level 3, 2 points and 5 held, 2 - 5 =
// -3 becomes 97 points at level 2, with one skill point fewer.
core::VipData VipManager::ShownData() const {
    core::VipData shown = Data();
    // Undo the held points as they were added: one level per 100 crossed.
    shown.experienceValue -= heldExperience_;
    while (shown.experienceValue < 0 && shown.vipLevel > 0) {
        shown.experienceValue += VipExperience::kLevelExperience;
        shown.vipLevel -= 1;
        // The point of that level may have been spent already, so the count stops at 0.
        shown.skillsCount = std::max(0, shown.skillsCount - 1);
    }
    // Still negative only when the loop ran out of levels; the bar then shows empty.
    shown.experienceValue = std::max(0, shown.experienceValue);
    return shown;
}

bool VipManager::CanUpgradeVipSkill(int positionI, int positionJ) const {
    // The namespace is needed: inside the class the member of the same name hides the free
    // function.
    return progression::CanUpgradeVipSkill(Data(), positionI, positionJ);
}

bool VipManager::UpgradeVipSkills(engine::Node* panel, int positionI, int positionJ) {
    // The pop-up's button is disabled unless this holds; a stale pop-up or a script must
    // not overdraw the points, pass the maximum or skip a prerequisite either.
    if (!CanUpgradeVipSkill(positionI, positionJ)) return false;
    core::VipData& record = Data();
    // Dereferenced without a null test because the check above has just accepted this position.
    core::VipSkills& skill = *FindVipSkill(record, positionI, positionJ);
    record.skillsCount -= skill.upgradeNeed;
    skill.skillLevel += 1;
    // Adds one level's worth, so the total stays equal to the skill's value times its level.
    game_.Get<core::GameManager>().AddSkillValue(skill.skillData, 1, true);
    // The pop-up is optional; without one the tree and the level display are still refreshed.
    if (panel) SetVipSkillsDetailsData(panel, positionI, positionJ);
    InitSkillData();
    RefreshVipLevel();
    Save();
    return true;
}

bool VipManager::CanResetVipData() const {
    // Holding exactly the price is enough and leaves 0 diamonds.
    return game_.Get<core::GameManager>().GetDiamondsNum() >= core::Config::resetVipDataDiamonds;
}

bool VipManager::ResetVipData() {
    // The reset button is disabled while the diamonds are short; the action holds the same
    // line so that nothing can drive the diamonds below 0.
    if (!CanResetVipData()) return false;
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    gameManager.AddDiamond(-core::Config::resetVipDataDiamonds);
    core::VipData& record = Data();
    // Each level gained gives one skill point, so the level is also the number of points earned:
    // at level 7 with 4 spent and 3 left, all 7 are free again.
    record.skillsCount = record.vipLevel;  // every point ever earned
    for (auto& row : record.vipSkillsDataContent) {
        for (core::VipSkills& skill : row.vipSkillsData) {
            // The level must be taken out of the totals before it is zeroed, or 0 would be
            // subtracted and the bonus would stay. Level rewards are left in, since the VIP level
            // does not change.
            gameManager.AddSkillValue(skill.skillData, -skill.skillLevel, true);
            skill.skillLevel = 0;
        }
    }
    InitSkillData();
    game_.Get<ui::UiManager>().HideResetPanel();
    RefreshVipLevel();
    Save();
    return true;
}

void VipManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("VipExperience.AddVipExperienceValue",
            [this](int value) { VipExperience::AddVipExperienceValue(game_, value); });
    // The ad's reward as the game grants it: credited now, then shown counting in.
    ops.Add("VipExperience.PlayVipGetValueAnimation",
            [this] { VipExperience::GrantAdExperience(game_); });
    // The same effect as the VipExperience operation of this name, which forwards to this method.
    ops.Add("VipManager.AddVipExperienceValue",
            [this](int value) { AddVipExperienceValue(value); });
    ops.Add("VipManager.UpgradeVipSkills", [this](int i, int j) { return UpgradeVipSkills(i, j); });
    ops.Add("VipManager.CanUpgradeVipSkill",
            [this](int i, int j) { return CanUpgradeVipSkill(i, j); });
    ops.Add("VipManager.ResetVipData", [this] { return ResetVipData(); });
    ops.Add("VipManager.CanResetVipData", [this] { return CanResetVipData(); });
    ops.Add("VipManager.VipLevelDetailsItemClickListener",
            [this](int position) { VipLevelDetailsItemClickListener(position); });
    ops.Add("VipManager.VipSkillClickListener",
            [this](int i, int j) { VipSkillClickListener(i, j); });
    ops.Add("VipManager.InitSkillData", [this] { InitSkillData(); });
    ops.Add("VipManager.RefreshVipLevel", [this] { RefreshVipLevel(); });
    ops.Add("VipManager.RefreshVipText", [this] { RefreshVipText(); });
    ops.Add("VipManager.StatisticalVipSkills", [this] { StatisticalVipSkills(); });
    // Given to scripts as a number, with the same values as in the dump section.
    ops.Add("VipManager.GetVipSkillState",
            [this](int i, int j) { return static_cast<int>(GetVipSkillState(Data(), i, j)); });
    // These three read the record itself, not ShownData, so an ad's points appear here at once
    // while the screen is still counting them in.
    ops.Add("VipManager.vipLevel", [this] { return Data().vipLevel; });
    ops.Add("VipManager.skillsCount", [this] { return Data().skillsCount; });
    ops.Add("VipManager.experienceValue", [this] { return Data().experienceValue; });
}

void VipManager::RegisterDumpSection() {
    // The tree's states as the player sees them: 0 learned, 1 can learn, 2 locked.
    if (!game_.Context().addDumpSection) return;
    // The record is read each time the section is asked for, so a dump shows the tree as it stands
    // then; each inner array is one row of the tree.
    game_.Context().addDumpSection("vip", [this] {
        nlohmann::json rows = nlohmann::json::array();
        const core::VipData& record = Data();
        for (std::size_t i = 0; i < record.vipSkillsDataContent.size(); ++i) {
            nlohmann::json row = nlohmann::json::array();
            for (std::size_t j = 0; j < record.vipSkillsDataContent[i].vipSkillsData.size(); ++j) {
                row.push_back(static_cast<int>(
                    GetVipSkillState(record, static_cast<int>(i), static_cast<int>(j))));
            }
            rows.push_back(std::move(row));
        }
        return nlohmann::json{{"states", std::move(rows)}, {"spentPoints", SpentVipPoints(record)}};
    });
}

}  // namespace progression
