// Small types shared by the tween handles and the tween runner.
#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// How a looping tween starts its next round: from the start again, or by running
// back the way it came ("yoyo").
enum class LoopType : unsigned char { Restart, Yoyo };

// Which component a colour or alpha tween paints. Auto decides when the tween
// starts: for alpha a CanvasGroup, else an Image, else a Text; for colour an
// Image, else a Text.
enum class Paint : unsigned char { Auto, Image, Text, CanvasGroup };

// Pass as the loop count to loop forever.
inline constexpr int kLoopForever = -1;

namespace detail {

inline constexpr std::uint32_t kNoTween = std::numeric_limits<std::uint32_t>::max();

// Slot index plus the generation the slot had when the tween was made, so an old
// id never reaches a newer tween that reuses the slot.
struct TweenId {
    std::uint32_t index = kNoTween;
    std::uint32_t generation = 0;
};

}  // namespace detail
}  // namespace engine
