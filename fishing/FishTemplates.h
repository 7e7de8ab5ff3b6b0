// The node trees the fishing code copies: the twelve fish and twelve bosses (one
// per sea point), the money label, the combo label, the catch splash and the
// barrel splash, and the touch trail. Built in code because they carry colliders
// and game components the layout files do not describe.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace fishing {

// Sea points with a fish and a boss of their own.
inline constexpr int kSeaPointCount = 12;

// An inactive holder with children "fishPrefabs", "bossPrefabs" (one child each
// per sea point, in point order), "moneyTextPrefab", "batterTextPrefab",
// "sprayEffect" and "barrelSprayEffect".
std::unique_ptr<engine::Node> BuildFishingTemplates();

// The full-screen touch surface with the trail: a rect node "touchSurface" with a
// PointerHandler and GuestesDrag, children "trail" (particles) and
// "collisionCheck" (a switched-off circle tagged "Gestures").
std::unique_ptr<engine::Node> BuildTouchSurface();

// An automatic fisher figure: picture, Animator with the trigger "Fish", Angler,
// and a child "target" 300 canvas units below it in the water.
std::unique_ptr<engine::Node> BuildFisherFigure(int number);

}  // namespace fishing
