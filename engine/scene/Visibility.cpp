/*
 * Answers whether a node can be seen or a button pressed by walking from the node up its parents,
 * and uses those answers to rank a scene's buttons. FindButtonsBoundTo collects matches depth
 * first, then sorts them by IsVisible and IsInteractable. No result is kept between calls.
 */
#include "engine/scene/Visibility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

// Below this the node is scaled to (nearly) nothing: a dialog hidden at scale 0, a
// card turned edge-on (about a thousandth of its size on each axis).
constexpr float kMinDeterminant = 1e-6f;

void CollectBound(const Node& node, std::string_view operation, std::vector<Button*>& out) {
    // A destroyed node can still hang in the tree until Scene::EndFrame deletes it, so its whole
    // subtree is passed over.
    if (node.IsDestroyed()) return;
    if (auto* button = node.GetComponent<Button>(); button && button->Operation() == operation) {
        out.push_back(button);
    }
    for (const auto& child : node.Children()) CollectBound(*child, operation, out);
}

}  // namespace

float EffectiveAlpha(const Node& node) {
    float alpha = 1.0f;
    if (const auto* image = node.GetComponent<Image>()) {
        alpha = image->color.a;
    } else if (const auto* text = node.GetComponent<Text>()) {
        alpha = text->color.a;
    }
    // Starts at the node itself: an image alpha of 0.8 under two groups of 0.5 gives 0.2.
    for (const Node* n = &node; n; n = n->Parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    }
    return std::clamp(alpha, 0.0f, 1.0f);
}

bool IsVisible(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    const Affine& world = node.WorldMatrix();
    // The absolute value keeps mirrored nodes visible, since their determinant is negative.
    if (std::fabs(world.a * world.d - world.b * world.c) < kMinDeterminant) return false;
    return EffectiveAlpha(node) > 0.0f;
}

// Ignores alpha and scale, so a fully faded button can still count as interactable; the ranking
// below therefore tests visibility first.
bool IsInteractable(const Button& button) {
    if (!button.interactable) return false;
    const Node& node = button.GetNode();
    if (!node.IsActiveInHierarchy()) return false;
    for (const Node* n = &node; n; n = n->Parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>(); group && !group->interactable) {
            return false;
        }
    }
    return true;
}

std::vector<Button*> FindButtonsBoundTo(const Scene& scene, std::string_view operation) {
    std::vector<Button*> found;
    CollectBound(scene.Root(), operation, found);
    auto rank = [](const Button* button) {
        if (!IsVisible(button->GetNode())) return 2;
        return IsInteractable(*button) ? 0 : 1;
    };
    // Must be a stable sort: buttons of equal rank keep their tree order.
    std::stable_sort(found.begin(), found.end(),
                     [&](const Button* a, const Button* b) { return rank(a) < rank(b); });
    return found;
}

}  // namespace engine
