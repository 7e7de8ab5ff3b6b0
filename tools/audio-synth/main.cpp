// deepreel_audio_synth: renders every clip and the music of the game into WAV files.
//
//   deepreel_audio_synth [--out DIR] [--only FILE] [--report]
//
// --out     where to write (default: content/audio of the source tree)
// --only    render just the clip written to FILE (e.g. click.wav)
// --report  print each clip's measurements instead of writing files
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tools/audio-synth/Catalog.h"
#include "tools/audio-synth/analysis/ClipStats.h"
#include "tools/audio-synth/io/Wav.h"

namespace {

// Exit code 2 marks a bad command line, here and for an unknown clip name; failures while working
// return 1.
int Usage() {
    std::fprintf(stderr, "usage: deepreel_audio_synth [--out DIR] [--only FILE] [--report]\n");
    return 2;
}

// Prints one line of measurements per clip. Music gets a second line about the seam between its
// end and its start, with an empty name column so the two line up.
void Report(const synth::ClipSpec& clip, const synth::Audio& audio) {
    const synth::ClipStats stats = synth::Measure(audio);
    std::printf(
        "%-22s %6.2f s  peak %6.2f dBFS  rms %6.1f dBFS  centroid %5.0f Hz  top %5.2f%%  "
        "click %.3f  edges %.4f/%.4f\n",
        std::string(clip.file).c_str(), stats.seconds, stats.peakDbfs, stats.rmsDbfs,
        stats.centroidHz, 100.0 * stats.topBandShare, stats.clickRatio, stats.startLevel,
        stats.endLevel);
    if (clip.kind == synth::ClipKind::Music) {
        const synth::LoopJoin join = synth::MeasureLoopJoin(audio);
        std::printf(
            "%-22s loop join step %.5f (typical %.5f), click at the seam %.3f of "
            "elsewhere\n",
            "", join.joinStep, join.typicalStep, join.joinClickRatio);
    }
}

// Works in a fixed order: options, clip name, output directory, clips, manifest. It stops at the
// first failure, leaving the clips already written on disk.
int Run(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(DEEPREEL_SOURCE_DIR) / "content" / "audio";
    std::string only;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option given last without its value fails this test, falls through to the final
        // branch and prints the usage. A repeated option overrides the earlier one.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--report") {
            report = true;
        } else {
            return Usage();
        }
    }
    // Checked before the directory is created, so a mistyped name leaves nothing behind. An empty
    // name counts as no filter.
    if (!only.empty() && !synth::FindClip(only)) {
        std::fprintf(stderr, "no clip is written to %s\n", only.c_str());
        return 2;
    }
    std::error_code made;
    // This overload reports through made instead of throwing, and an existing directory is no
    // error. In report mode the call is skipped and made keeps its initial success value.
    if (!report) std::filesystem::create_directories(out, made);
    if (made) {
        std::fprintf(stderr, "cannot create %s: %s\n", out.string().c_str(),
                     made.message().c_str());
        return 1;
    }
    for (const synth::ClipSpec& clip : synth::Clips()) {
        if (!only.empty() && clip.file != only) continue;
        // Rendering happens in report mode too, since the measurements come from the samples
        // themselves and not from files on disk.
        const synth::Audio audio = clip.render();
        if (report) {
            Report(clip, audio);
            continue;
        }
        std::string error;
        if (!synth::WriteWav((out / clip.file).string(), audio, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s (%.2f s)\n", std::string(clip.file).c_str(), audio.Seconds());
    }
    // The manifest is written only after a full run in which each clip was saved. A run with
    // --only leaves an existing manifest untouched.
    if (!report && only.empty()) {
        std::ofstream manifest(out / synth::kManifestFile, std::ios::trunc);
        manifest << synth::ManifestJson();
        if (!manifest) {
            std::fprintf(stderr, "cannot write the manifest in %s\n", out.string().c_str());
            return 1;
        }
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // A slip in a score or a chord name is reported, not left to abort().
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Exceptions from rendering, and from path or string handling, end here with the same exit
        // code as a failed write.
        std::fprintf(stderr, "deepreel_audio_synth: %s\n", error.what());
        return 1;
    }
}
