/*
 * Adds a room tail to a stereo signal, and in a separate class repeats a mono signal, one sample
 * per call. Both inputs are summed and fed to eight parallel combs per side; each side then runs
 * through its all-passes in series before width mixes the two. The delay lines carry state from
 * call to call, so samples must arrive in order and each stream needs its own object.
 */
#include "tools/audio-synth/dsp/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Mutually prime line lengths at 44.1 kHz; they keep the tail free of a metallic ring.
constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths{556, 441, 341, 225};
constexpr int kStereoSpread = 23;
// The combs add up eight copies; this keeps the tail near the input's level.
constexpr float kInputGain = 0.015f;

// At 22.05 kHz a length of 1116 becomes 558. The floor of one sample keeps a line from being
// empty, as the run methods read it before they test for the wrap.
std::size_t Scaled(int length44k, int sampleRate) {
    return static_cast<std::size_t>(std::max(1L, std::lround(length44k * sampleRate / 44100.0)));
}

}  // namespace

// wet1_ weights a side's own tail and wet2_ the other side's; together they make 3 * wet. The
// defaults (wet 0.25, width 0.8) give 0.675 and 0.075, while width 0 makes them equal and the tail
// mono. Size maps to a feedback of 0.7 to 0.98, below 1 so the combs die away.
Reverb::Reverb(const RoomSettings& settings, int sampleRate)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(settings.size, 0.0, 1.0))),
      damp_(static_cast<float>(0.4 * std::clamp(settings.damping, 0.0, 1.0))),
      wet1_(static_cast<float>(3.0 * settings.wet * (settings.width / 2.0 + 0.5))),
      wet2_(static_cast<float>(3.0 * settings.wet * (1.0 - settings.width) / 2.0)),
      dry_(static_cast<float>(settings.dry)) {
    for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
        combsLeft_[i].line.assign(Scaled(kCombLengths[i], sampleRate), 0.0f);
        combsRight_[i].line.assign(Scaled(kCombLengths[i] + kStereoSpread, sampleRate), 0.0f);
    }
    for (std::size_t i = 0; i < kAllPassLengths.size(); ++i) {
        passesLeft_[i].line.assign(Scaled(kAllPassLengths[i], sampleRate), 0.0f);
        passesRight_[i].line.assign(Scaled(kAllPassLengths[i] + kStereoSpread, sampleRate), 0.0f);
    }
}

float Reverb::RunComb(Comb& comb, float input, float feedback, float damp) {
    const float output = comb.line[comb.at];
    // This low-pass sits inside the loop, so highs fade further on each pass. Its gain at 0 Hz is
    // 1, which leaves the decay there to feedback alone.
    comb.store = output * (1.0f - damp) + comb.store * damp;
    comb.line[comb.at] = input + comb.store * feedback;
    if (++comb.at == comb.line.size()) comb.at = 0;
    return output;
}

float Reverb::RunAllPass(AllPass& pass, float input) {
    const float delayed = pass.line[pass.at];
    pass.line[pass.at] = input + delayed * 0.5f;
    if (++pass.at == pass.line.size()) pass.at = 0;
    return delayed - input;
}

void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    const float input = (inLeft + inRight) * kInputGain;
    float left = 0.0f;
    float right = 0.0f;
    for (std::size_t i = 0; i < combsLeft_.size(); ++i) {
        left += RunComb(combsLeft_[i], input, feedback_, damp_);
        right += RunComb(combsRight_[i], input, feedback_, damp_);
    }
    for (std::size_t i = 0; i < passesLeft_.size(); ++i) {
        left = RunAllPass(passesLeft_[i], left);
        right = RunAllPass(passesRight_[i], right);
    }
    outLeft = left * wet1_ + right * wet2_ + inLeft * dry_;
    outRight = right * wet1_ + left * wet2_ + inRight * dry_;
}

Echo::Echo(double delaySeconds, double feedback, double toneHz, int sampleRate)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate)), 0.0f),
      feedback_(static_cast<float>(std::clamp(feedback, 0.0, 0.95))),
      toneK_(static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * toneHz / sampleRate))) {}

float Echo::Process(float input) {
    const float delayed = line_[at_];
    // Only the fed-back signal is filtered: the first repeat keeps its full brightness and each
    // later one has passed the filter once more.
    toneState_ += toneK_ * (delayed - toneState_);
    line_[at_] = input + toneState_ * feedback_;
    if (++at_ == line_.size()) at_ = 0;
    return delayed;
}

}  // namespace synth
