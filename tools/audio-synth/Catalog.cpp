/*
 * Holds one static table of clips and answers every query from it. Clips and FindClip hand out
 * views into that table rather than copies, so what they return stays valid for the whole run.
 * ManifestJson folds the same rows into JSON, grouping them by source, so a new row reaches the
 * renderer's list and the manifest together.
 */
#include "tools/audio-synth/Catalog.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/audio-synth/music/Song.h"
#include "tools/audio-synth/sounds/Effects.h"

namespace synth {
namespace {

constexpr ClipKind kFx = ClipKind::Effect;

// The array size must match the rows: too many fail to compile, while too few leave trailing
// entries with empty names and a null render pointer. Rows that share a source, such as the three
// fishJumpAudio ones, become alternatives of one sound. Their lambdas capture nothing, which lets
// them convert to the plain function pointer that render needs.
const std::array<ClipSpec, 16> kClips{{
    {"backgroundMusic", "background_music.wav", ClipKind::Music, RenderSong,
     "island sea shanty in G, 6/8: ukulele, bass, frame drum, shaker, marimba, concertina"},
    {"boatLandAudio", "boat_land.wav", kFx, BoatLandEffect,
     "water lapping, a wooden bump, the ship's bell twice (G5)"},
    {"getMoneyAudio", "get_money.wav", kFx, GetMoneyEffect,
     "two glockenspiel coin chimes (B5, E6) and a sprinkle of sparkles"},
    {"clickAudio", "click.wav", kFx, ClickEffect, "soft wooden tok"},
    {"bossComeAudio", "boss_come.wav", kFx, BossComeEffect,
     "soft low drum and a dark horn call: a fifth on D, answered by F over D"},
    {"upgradeSkillAudio", "upgrade_skill.wav", kFx, UpgradeSkillEffect,
     "quick rising marimba arpeggio C5 E5 G5 C6"},
    {"upgradeMemberAudio", "upgrade_member.wav", kFx, UpgradeMemberEffect,
     "warm plucked G major strum with a small bell on D6"},
    {"upgradeBoatAudio", "upgrade_boat.wav", kFx, UpgradeBoatEffect,
     "airy swell into a C major marimba chord and the ship's bell"},
    {"getNewMemberAudio", "get_new_member.wav", kFx, GetNewMemberEffect,
     "short concertina fanfare G4 C5 E5 into a held C major chord"},
    {"openShopAudio", "open_shop.wav", kFx, OpenShopEffect,
     "shop door bell ding-dong (E5, C5) with a little jingle"},
    {"openBoxAudio", "open_box.wav", kFx, OpenBoxEffect,
     "lid pop and whoosh into a rising glockenspiel run C6 E6 G6 C7"},
    {"rotateAudio", "rotate.wav", kFx, RotateEffect,
     "the wheel's pegs ticking through its 4 s spin, fast in the middle, slow at the ends"},
    {"getBoxAudio", "get_box.wav", kFx, GetBoxEffect,
     "a bubble popping up and two marimba notes (G5, D6)"},
    {"fishJumpAudio", "fish_jump_1.wav", kFx, [] { return FishJumpEffect(0); },
     "small fish: tail slap, plop and droplets"},
    {"fishJumpAudio", "fish_jump_2.wav", kFx, [] { return FishJumpEffect(1); },
     "middling fish: slap, plop, droplets and a smaller splash falling back"},
    {"fishJumpAudio", "fish_jump_3.wav", kFx, [] { return FishJumpEffect(2); },
     "large fish: deeper slap and plop, more droplets, a splash falling back"},
}};

}  // namespace

std::span<const ClipSpec> Clips() {
    return kClips;
}

// Compares the whole file name, case included, and returns the first match.
const ClipSpec* FindClip(std::string_view file) {
    for (const ClipSpec& clip : kClips)
        if (clip.file == file) return &clip;
    return nullptr;
}

std::string ManifestJson() {
    nlohmann::ordered_json sources = nlohmann::ordered_json::object();
    for (const ClipSpec& clip : kClips) {
        const std::string source(clip.source);
        // The first row of a source creates its entry and settles its loop flag; later rows only
        // add files. fishJumpAudio thus ends up with three files and loop false. The ordered JSON
        // type keeps sources in table order, so the output stays the same from run to run.
        if (!sources.contains(source)) {
            sources[source] = {{"files", nlohmann::ordered_json::array()},
                               {"loop", clip.kind == ClipKind::Music}};
        }
        sources[source]["files"].push_back(std::string(clip.file));
    }
    nlohmann::ordered_json manifest = {{"sources", sources}};
    return manifest.dump(2) + "\n";
}

}  // namespace synth
