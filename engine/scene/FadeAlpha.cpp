/*
 * Stores the alpha on one component per call: the else-if chain stops at the first one found, so a
 * node with both a CanvasGroup and an Image keeps its Image colour unchanged.
 */
#include "engine/scene/FadeAlpha.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace engine {

void SetFadeAlpha(Node* node, float alpha) {
    if (!node) return;
    if (auto* group = node->GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* image = node->GetComponent<Image>()) {
        image->color.a = alpha;
    } else if (auto* text = node->GetComponent<Text>()) {
        text->color.a = alpha;
    }
}

}  // namespace engine
