// Questions a player would answer by looking: can this node be seen, can this button
// be pressed, which buttons run a given operation. The scenario runner taps buttons
// through these and the real hit test; dumps list visible texts with them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Button;
class Scene;

// The node's own alpha as drawn: its Image's colour alpha (else its Text's, else 1)
// times the alpha of every CanvasGroup on it and up its parent chain. 0..1.
float EffectiveAlpha(const Node& node);

// Active in the hierarchy, not destroyed, effective alpha above 0 and not scaled to
// nothing anywhere up the chain (a dialog hidden at scale 0 shows nothing).
bool IsVisible(const Node& node);

// The button reacts to presses: its own interactable flag, every CanvasGroup up the
// chain interactable, and its node active in the hierarchy.
bool IsInteractable(const Button& button);

// Every Button in the scene bound to `operation`, in tree order, visible ones first
// (visible and interactable before visible only, then the rest).
std::vector<Button*> FindButtonsBoundTo(const Scene& scene, std::string_view operation);

}  // namespace engine
