// Every sound effect of the game, one function each. Each renders the same samples on
// every run (fixed seeds) as a finished mono clip: 44.1 kHz, peak at -6 dBFS, soft
// start and end.
#pragma once

#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {

// Buttons and panels.
Audio ClickEffect();     // a soft wooden tok
Audio OpenShopEffect();  // a shop door bell, ding-dong, with a little jingle
Audio RotateEffect();    // the lucky wheel's pegs ticking through a 4 s spin

// Rewards.
Audio GetMoneyEffect();  // two bright coin chimes and a sprinkle of sparkles
Audio GetBoxEffect();    // a bubble popping up and two marimba notes
Audio OpenBoxEffect();   // a lid pop and whoosh into a rising glockenspiel run

// Upgrades.
Audio UpgradeSkillEffect();   // a quick rising marimba arpeggio
Audio UpgradeMemberEffect();  // a warm plucked strum and a little bell
Audio UpgradeBoatEffect();    // an airy swell into a chord and the ship's bell
Audio GetNewMemberEffect();   // a short concertina fanfare

// The sea.
Audio BoatLandEffect();  // water lapping, a wooden bump and the ship's bell twice
Audio BossComeEffect();  // a low drum and a dark two-horn call
// A fish leaping out of the water: variant 0 small, 1 medium, 2 large.
Audio FishJumpEffect(int variant);

}  // namespace synth
