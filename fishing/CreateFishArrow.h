// The edge of the sea a spawn or shoal area lies on. It decides which axis of the
// area a fish's start point is drawn along.
#pragma once

namespace fishing {

enum class CreateFishArrow : int { Top = 0, Right = 1, Bottom = 2, Left = 3 };

}  // namespace fishing
