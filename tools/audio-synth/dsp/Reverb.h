// A small stereo room: eight damped comb filters into four all-pass diffusers per
// channel, the right channel's lines slightly longer than the left's for width.
// Delay lengths scale with the sample rate, so the room sounds the same at 22.05 and
// 44.1 kHz. Also a plain feedback echo.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

struct RoomSettings {
    double size = 0.75;    // 0..1: how long the tail rings
    double damping = 0.5;  // 0..1: how quickly the tail loses its highs
    double wet = 0.25;     // level of the room
    double dry = 1.0;      // level of the direct sound
    double width = 0.8;    // 0 mono tail, 1 fully spread
};

class Reverb {
  public:
    Reverb(const RoomSettings& settings, int sampleRate);

    // One stereo frame in, one out.
    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    static float RunComb(Comb& comb, float input, float feedback, float damp);
    static float RunAllPass(AllPass& pass, float input);

    std::array<Comb, 8> combsLeft_, combsRight_;
    std::array<AllPass, 4> passesLeft_, passesRight_;
    float feedback_, damp_, wet1_, wet2_, dry_;
};

// A feedback echo: each repeat comes delaySeconds later, feedback times as loud, and a
// little duller than the one before.
class Echo {
  public:
    Echo(double delaySeconds, double feedback, double toneHz, int sampleRate);
    // The echoes of the input so far (without the input itself).
    float Process(float input);

  private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float toneK_;
    float toneState_ = 0.0f;
};

}  // namespace synth
