// What the boat and sea screens ask of the rest of the game, in one place: sounds,
// task progress, guides, the crew, the bag, the treasure hunt, the sea dialog's
// slide and the text table. Each call is safe when the manager it reaches is not
// there (tests build small scenes) and then does nothing.
#pragma once

#include "core/data/GameEnums.h"

namespace core {
class Game;
struct LanguageData;
}  // namespace core

namespace progression::calls {

// The text table of the language in use; always safe to read.
const core::LanguageData& Texts();

void PlayClickSound();
void PlayBoatUpgradeSound();
void PlaySkillUpgradeSound();
// A boss arrives: the music stops and the arrival sound plays.
void PlayBossArrival();
// The boss is gone: the music plays again.
void PlayBackgroundMusic();

void AddMainTaskProgress(core::Game& game, core::TaskType type, int value);
void AddDailyTaskProgress(core::Game& game, core::DailyTaskType type, int value);

// When the go-next-sea guide is showing, hides it and returns true: the tap only
// dismisses the guide.
bool TakeGoNextSeaGuideTap(core::Game& game);
// Hides the quick-upgrade guide if it is showing.
void HideQuickUpgradeGuide(core::Game& game);
// Shows the quick-upgrade guide and ends the first game (once per installation; the caller
// checks the first-game flag).
void ShowQuickUpgradeGuide(core::Game& game);

// The crew: refresh one member's card, then the random-unlock offer.
void RefreshMemberDataForPosition(core::Game& game, int memberIndex);
void RefreshRandomUnlockMemberData(core::Game& game);
// Puts a crew-member item for the member into the bag.
void AddMemberBagItem(core::Game& game, int memberIndex);
// A drifting bottle may appear for the sea just reached.
void CheckSeaCreateBottle(core::Game& game);

// Slides the sea dialog out; with isInitData the new sea is drawn 0.25 s later.
void HideSeaAreaDialog(core::Game& game, bool isInitData);
// The boat pulse after a skill upgrade.
void SetBoatUpgradeTrembling(core::Game& game);

}  // namespace progression::calls
