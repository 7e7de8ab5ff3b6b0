// 16-bit PCM WAV files: writing the synthesiser's output and reading clips back for
// checks. The reader walks the chunks with bounds checks and refuses anything it does
// not understand with a one-line reason instead of guessing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {

// Converts to 16-bit (rounded, clamped at full scale) and writes the file. Returns
// false and sets error when the file cannot be written.
bool WriteWav(const std::string& path, const Audio& audio, std::string& error);

// The bytes of a WAV file for audio, as WriteWav writes them.
std::vector<std::uint8_t> EncodeWav(const Audio& audio);

// Parses WAV bytes: PCM, 16-bit, one or two channels. On failure returns nothing and
// sets error to the reason ("no data chunk", "fmt chunk runs past the end", ...).
std::optional<Audio> DecodeWav(const std::vector<std::uint8_t>& bytes, std::string& error);

// Reads and parses a file; error names the file on failure.
std::optional<Audio> ReadWav(const std::string& path, std::string& error);

}  // namespace synth
