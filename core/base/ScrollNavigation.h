// Where a scroll view must be scrolled so that one of its items comes into view.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace core {

// The normalised position that brings the item's centre to the viewport's centre,
// clamped to 0..1 per axis: current − (viewport centre − item centre) ÷ (content
// size − viewport size), centres taken in the scroll view's frame. An axis whose
// content does not exceed its viewport cannot scroll and keeps its position.
engine::Vec2 NevigateTarget(const engine::Node& item, const engine::ScrollView& scrollRect,
                            const engine::Node& viewport, const engine::Node& content);

// How long BaseUtils::Nevigate takes to get there.
inline constexpr float kNevigateSeconds = 0.8f;

}  // namespace core
