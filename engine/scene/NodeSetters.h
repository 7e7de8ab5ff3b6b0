// Setters that take a node which may be missing and then do nothing, so a screen
// whose layout lacks a part still works: SetActive, SetSprite, and SetText (Text.h).
#pragma once

#include <string>

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace engine {

inline void SetActive(Node* node, bool active) {
    if (node) node->SetActive(active);
}

// The sprite of the node's Image, if it has one.
inline void SetSprite(Node* node, const std::string& sprite) {
    if (auto* image = node ? node->GetComponent<Image>() : nullptr) image->sprite = sprite;
}

}  // namespace engine
