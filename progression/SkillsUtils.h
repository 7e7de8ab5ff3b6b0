// The bonus calculator is rules on the model alone, so it lives in core
// (core/base/SkillsUtils.h); the progression screens keep reaching it by this name.
#pragma once

#include "core/base/SkillsUtils.h"

namespace progression {

using core::BossDamage;
using core::SkillsUtils;

}  // namespace progression
