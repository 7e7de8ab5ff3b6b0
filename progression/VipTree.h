// The rules of the VIP skill tree over a VipData, free of any scene: which skill can be
// bought, what a node shows, what the points add up to, and the mending of a VIP record
// that a damaged save left inconsistent. VipManager applies them to the running model.
#pragma once

#include <string>
#include <vector>

#include "core/data/VipData.h"

namespace progression {

// What a tree node shows: bought at least once, buyable now, or out of reach.
enum class VipSkillState { Learned, CanLearn, Locked };

// The skill at row i, column j, or nullptr when there is none.
const core::VipSkills* FindVipSkill(const core::VipData& vip, int i, int j);
core::VipSkills* FindVipSkill(core::VipData& vip, int i, int j);

// Whether a skill names a prerequisite (anything but both indexes -1).
bool HasVipPrerequisite(const core::VipSkills& skill);
// No prerequisite, or the named one exists and has a level. A prerequisite that names
// no skill of the tree is never met, so such a skill cannot be bought.
bool IsVipPrerequisiteMet(const core::VipData& vip, const core::VipSkills& skill);

// Whether one more level of skill (i, j) can be bought: it exists, is below its maximum,
// its prerequisite is met and the unspent points cover its price.
bool CanUpgradeVipSkill(const core::VipData& vip, int i, int j);
// Learned when it has a level; otherwise CanLearn when its prerequisite is met and the
// points cover its price; otherwise Locked.
VipSkillState GetVipSkillState(const core::VipData& vip, int i, int j);

// Points the tree holds: every skill's level times its price.
int SpentVipPoints(const core::VipData& vip);

// Puts a VIP record back into a state the game can run on, keeping every value that
// is sound: negative level, experience or points, experience of a full level or more,
// a missing experience target, skill levels beyond their range. A tree or level list
// whose shape or definitions are broken (a list element the save damaged becomes an
// empty record) takes the definitions of `shipped` and keeps the saved levels of the
// skills at the same places. Unspent points that went negative become the points
// earned minus the points spent. `shipped` may be null (only the values are mended).
// Returns one short line per repair, empty when the record was sound.
std::vector<std::string> MendVipData(core::VipData& vip, const core::VipData* shipped);

}  // namespace progression
