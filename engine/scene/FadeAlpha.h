// Setting, at once, the alpha that a fade tween of a node moves, for panels that are put back
// to their first look before they animate in.
#pragma once

namespace engine {

class Node;

// The node's CanvasGroup alpha when it has one, else its Image's colour alpha, else its
// Text's. A null node, or one with none of them, is left alone. `alpha` is 0..1.
void SetFadeAlpha(Node* node, float alpha);

}  // namespace engine
