// One bonus entry for tests of the bonus sums: a skill of a kind, in a unit, with a value.
#pragma once

#include "core/data/SkillData.h"

namespace testsupport {

inline core::SkillData SkillEntry(core::SkillType type, core::SkillValueUnit unit, float value) {
    core::SkillData entry;
    entry.skillType = type;
    entry.unit = unit;
    entry.value = value;
    return entry;
}

}  // namespace testsupport
