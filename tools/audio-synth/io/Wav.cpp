/*
 * Converts between float audio and the bytes of a 16-bit PCM WAV file, in memory, with thin
 * wrappers for the disk. Encoding writes a fixed 44-byte header followed by interleaved frames.
 * Decoding walks the chunks in file order, takes the format from the fmt chunk and returns as soon
 * as it has read a data chunk, so fmt has to come first. Both directions scale by 32767, so
 * decoded samples encode back to the same 16-bit values.
 */
#include "tools/audio-synth/io/Wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace synth {
namespace {

// WAV numbers are little-endian. Writing byte by byte gives the same file whatever the byte order
// of the machine.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check: the caller must know that at + 1 lies inside the buffer. GetU32 and TagIs
// likewise need four bytes from at.
std::uint32_t GetU16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}

std::uint32_t GetU32(const std::vector<std::uint8_t>& in, std::size_t at) {
    return GetU16(in, at) | (GetU16(in, at + 2) << 16);
}

bool TagIs(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, in.begin() + static_cast<std::ptrdiff_t>(at));
}

// Clamping happens in double, before the cast, because converting an out-of-range value to int16
// is undefined. 1.0 gives 32767 and -1.0 gives -32767; -32768 is reached only by samples below -1.
std::int16_t ToPcm(float sample) {
    const double scaled = std::round(static_cast<double>(sample) * 32767.0);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Audio& audio) {
    const auto channels = static_cast<std::uint32_t>(audio.channels.size());
    const auto frames = static_cast<std::uint32_t>(audio.Frames());
    const std::uint32_t dataBytes = frames * channels * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36, plus the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, channels);
    PutU32(out, static_cast<std::uint32_t>(audio.sampleRate));
    // Bytes per second, then bytes per frame: 44.1 kHz stereo gives 176400 and 4.
    PutU32(out, static_cast<std::uint32_t>(audio.sampleRate) * channels * 2);
    PutU16(out, channels * 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // Frames are interleaved, left before right in stereo. Each channel is indexed up to the
    // common frame count, so none may be shorter than that.
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : audio.channels) {
            PutU16(out, static_cast<std::uint16_t>(ToPcm(channel[i])));
        }
    }
    return out;
}

bool WriteWav(const std::string& path, const Audio& audio, std::string& error) {
    const std::vector<std::uint8_t> bytes = EncodeWav(audio);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so this
    // test covers a bad path as well.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<Audio> DecodeWav(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The size test comes first because the tag reads need 12 bytes. The RIFF size at offset 4 is
    // not consulted; the real buffer length sets the bounds.
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t chunkSize = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap, and
        // comparing this way avoids adding a huge chunkSize to an offset. Past this point the
        // whole chunk is readable.
        if (chunkSize > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (TagIs(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk; a longer fmt chunk is accepted
            // and its extra bytes are skipped.
            if (chunkSize < 16) {
                error = "fmt chunk too short";
                return std::nullopt;
            }
            const std::uint32_t format = GetU16(bytes, body);
            channels = GetU16(bytes, body + 2);
            sampleRate = GetU32(bytes, body + 4);
            const std::uint32_t bits = GetU16(bytes, body + 14);
            if (format != 1 || bits != 16) {
                error = "only 16-bit integer PCM is supported";
                return std::nullopt;
            }
            if (channels < 1 || channels > 2) {
                error = "only mono or stereo is supported";
                return std::nullopt;
            }
            if (sampleRate < 8000 || sampleRate > 192000) {
                error = "implausible sample rate " + std::to_string(sampleRate);
                return std::nullopt;
            }
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return std::nullopt;
            }
            // The fmt checks limit channels to 1 or 2, so frameBytes is 2 or 4 and the divisions
            // below cannot be by zero. An empty data chunk passes and gives audio with no frames.
            const std::uint32_t frameBytes = channels * 2;
            if (chunkSize % frameBytes != 0) {
                error = "data chunk ends inside a sample frame";
                return std::nullopt;
            }
            Audio audio;
            audio.sampleRate = static_cast<int>(sampleRate);
            const std::size_t frames = chunkSize / frameBytes;
            audio.channels.assign(channels, Samples(frames));
            for (std::size_t i = 0; i < frames; ++i) {
                for (std::size_t c = 0; c < channels; ++c) {
                    // Going through uint16 to int16 restores the sign: 0xFFFF becomes -1. The
                    // lowest value, -32768, decodes to slightly below -1.0.
                    const auto raw = static_cast<std::int16_t>(
                        static_cast<std::uint16_t>(GetU16(bytes, body + (i * channels + c) * 2)));
                    audio.channels[c][i] = static_cast<float>(raw) / 32767.0f;
                }
            }
            return audio;
        }
        // Chunks are padded to an even length.
        at = body + chunkSize + (chunkSize & 1u);
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

std::optional<Audio> ReadWav(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::optional<Audio> audio = DecodeWav(bytes, error);
    if (!audio) error = path + ": " + error;
    return audio;
}

}  // namespace synth
