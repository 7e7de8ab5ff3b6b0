// Every clip the game ships, with the sound source of the game it serves and the file
// it is written to under content/audio/. The tool renders from this list, writes the
// manifest the game loads the sources from, and the checks walk the same list.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {

enum class ClipKind { Effect, Music };

struct ClipSpec {
    std::string_view source;  // the game's sound source, e.g. "clickAudio"
    std::string_view file;    // e.g. "click.wav"
    ClipKind kind;
    Audio (*render)();
    std::string_view description;
};

std::span<const ClipSpec> Clips();

// The clip written to file, or nullptr.
const ClipSpec* FindClip(std::string_view file);

// The manifest: for each source, its files (several are played at random) and
// whether it loops, as JSON text.
std::string ManifestJson();

// File name of the manifest beside the clips.
inline constexpr std::string_view kManifestFile = "audio.json";

}  // namespace synth
