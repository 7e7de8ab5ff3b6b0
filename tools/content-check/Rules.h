// The rules the checker applies, one function per part of the content. Each adds
// what it finds to a Findings; none of them throws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneData.h"
#include "core/prefs/LanguageType.h"
#include "tools/content-check/Findings.h"

namespace contentcheck {

using core::SceneColor;
using core::SceneData;
using core::SeaArea;
using core::SeaLayout;

// Where a skill entry sits decides how it acts: VIP entries act only through the
// bonus totals, and a good's level has no upper bound.
enum class SkillSource { Boat, Crew, Goods, VipTree, VipLevel };

void CheckSkillEntry(const core::SkillData& entry, SkillSource source, Findings& findings,
                     const Ptr& at);

// The highest total each kind can reach from the boat, the crew and the VIP tree and
// levels, everything at its highest level (goods have no highest level; their kinds
// are checked entry by entry instead).
std::array<double, core::Addition::kCount> MaxTotals(const core::GameData& gameData);

// Totals that break a formula once they reach a limit (prices at or below zero,
// a zero or negative divisor).
void CheckTotalLimits(const core::GameData& gameData, Findings& findings);

void CheckGameData(const core::GameData& gameData, Findings& findings);
// Every boss can be fought down in its time at the fish experience its sea expects.
void CheckBossesBeatable(const core::GameData& gameData, Findings& findings);
void CheckScene(const SceneData& scene, const core::GameData& gameData, Findings& findings);
void CheckSeaLayout(const SeaLayout& layout, Findings& findings, const Ptr& at);
// scene is null when scene.json is missing or unreadable. With language the logo
// must be that language's; with english the table must use the same placeholders,
// line markers and colour tags as the English one.
void CheckLanguage(const core::Json& table, const core::GameData& gameData, const SceneData* scene,
                   Findings& findings, std::optional<core::LanguageType> language = {},
                   const core::Json* english = nullptr);

// Money of a content amount the way fish values and sea prices read it (three
// decimals of the float kept), and the way boat and skill prices are paid (the
// fraction dropped). Doubles: enough to compare and to tell zero from not.
double MoneyKeepingThousandths(float value, core::MoneyUnit unit);
double MoneyWholePart(float value, core::MoneyUnit unit);

}  // namespace contentcheck
