#include "ads/desktop/DesktopAdPanel.h"

#include <algorithm>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace ads {
namespace {

using engine::Color;
using engine::Image;
using engine::ImageShape;
using engine::Node;
using engine::Vec2;

constexpr Color kBackdrop{0.03f, 0.11f, 0.2f, 1.0f};
constexpr Color kCard{0.13f, 0.42f, 0.68f, 1.0f};
constexpr Color kCardSea{0.07f, 0.27f, 0.47f, 1.0f};
constexpr Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr Color kRingBack{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kInk{0.05f, 0.12f, 0.2f, 1.0f};

// Every part is placed explicitly: a node that gains its rect keeps its world position, so
// an anchored position left unset would centre a stretched node on its parent's corner.
Node& Place(Node& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
            Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    Node& node = parent.CreateChild(name);
    node.EnsureRect();
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    return node;
}

Node& PlaceAt(Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    return Place(parent, name, anchor, anchor, position, size);
}

// Fills the parent, less the inset on each side. The size is relative to the parent, so an inset
// of 14 gives -28, and a parent 150 wide leaves 122.
Node& Stretch(Node& parent, const char* name, float inset = 0.0f) {
    return Place(parent, name, {0, 0}, {1, 1}, {0, 0}, {-2.0f * inset, -2.0f * inset});
}

// Shapes let touches through by default; Open turns the target on again for the backdrop and the
// close button.
Image& AddShape(Node& node, ImageShape shape, Color color, float cornerRadius = 0.0f) {
    auto& image = node.AddComponent<Image>();
    image.shape = shape;
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

Image& AddSprite(Node& node, const std::string& sprite) {
    auto& image = node.AddComponent<Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& AddLabel(Node& node, const std::string& text, float fontSize) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.bold = true;
    label.bestFit = true;
    label.minFontSize = 24.0f;
    label.outlineWidth = 3.0f;
    label.outlineColor = kInk;
    return label;
}

}  // namespace

void DesktopAdPanel::Open(engine::Scene& scene, const std::string& logoSprite,
                          std::function<void()> onClose) {
    Close();
    Node& root = Stretch(scene.Root(), kNodeName);
    // Opaque and a touch target: nothing of the game shows or reacts while the ad plays.
    AddShape(root, ImageShape::Rect, kBackdrop).raycastTarget = true;

    // The ad itself: the game's logo over its boat on a patch of sea, centred on the canvas.
    Node& card = PlaceAt(root, "card", {0.5f, 0.5f}, {0, 0}, {920, 1240});
    // A picture made by the advertiser: it is not laid out again for a right-to-left screen
    // (the countdown, the bar and the close button around it are).
    card.SetMirrorExempt(true);
    AddShape(card, ImageShape::RoundedRect, kCard, 56.0f);
    Node& sea = Place(card, "sea", {0, 0}, {1, 0}, {0, 0}, {0, 520}, {0.5f, 0.0f});
    AddShape(sea, ImageShape::RoundedRect, kCardSea, 56.0f);
    AddSprite(PlaceAt(card, "logo", {0.5f, 1.0f}, {0, -230}, {780, 380}),
              logoSprite.empty() ? "logo/logo_en" : logoSprite);
    AddSprite(PlaceAt(card, "boat", {0.5f, 0.0f}, {0, 560}, {620, 340}), "boat/boat_06");
    AddSprite(PlaceAt(card, "fish", {0.5f, 0.0f}, {-180, 250}, {220, 140}), "fish/fish_03");
    AddSprite(PlaceAt(card, "diamond", {0.5f, 0.0f}, {200, 220}, {150, 150}), "icon/diamond");

    // How long is left: a gold ring that empties as the video plays, with the seconds in it.
    Node& ring = PlaceAt(root, "countdown", {0.0f, 1.0f}, {120, -120}, {150, 150});
    AddShape(ring, ImageShape::Circle, kRingBack);
    Image& arc = AddShape(Stretch(ring, "arc"), ImageShape::Circle, kGold);
    arc.fillMethod = engine::FillMethod::Radial360;
    AddShape(Stretch(ring, "inner", 14.0f), ImageShape::Circle, kBackdrop);
    Node& count = Stretch(ring, "count", 18.0f);
    AddLabel(count, "", 64.0f);
    Node& star = Stretch(ring, "star", 30.0f);
    AddSprite(star, "fx/star");
    star.SetActive(false);

    Node& bar = Place(root, "progress", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 150}, {900, 36});
    AddShape(bar, ImageShape::RoundedRect, kRingBack, 18.0f);
    Image& fill = AddShape(Stretch(bar, "fill"), ImageShape::RoundedRect, kGold, 18.0f);
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;

    Node& close = PlaceAt(root, "close", {1.0f, 1.0f}, {-120, -120}, {150, 150});
    AddShape(close, ImageShape::Circle, {0.9f, 0.25f, 0.25f, 1.0f}).raycastTarget = true;
    AddLabel(Stretch(close, "x", 24.0f), "X", 72.0f);
    close.AddComponent<engine::Button>().Bind(kCloseOperation, std::move(onClose));

    root_ = root.Handle();
    ring_ = arc.GetNode().Handle();
    count_ = count.Handle();
    star_ = star.Handle();
    fill_ = fill.GetNode().Handle();
    closeButton_ = close.Handle();
}

void DesktopAdPanel::Close() {
    if (Node* root = root_.Get()) root->Destroy();
    root_ = {};
    ring_ = {};
    count_ = {};
    star_ = {};
    fill_ = {};
    closeButton_ = {};
}

void DesktopAdPanel::SetCountdown(int secondsLeft) {
    // An empty label is what RefreshRing takes as "no number", so a countdown of 0 can hide the
    // whole ring.
    engine::SetText(count_.Get(), secondsLeft > 0 ? std::to_string(secondsLeft) : std::string());
    RefreshRing();
}

void DesktopAdPanel::SetProgress(float fraction) {
    const float played = std::clamp(fraction, 0.0f, 1.0f);
    if (Node* fill = fill_.Get()) {
        if (auto* image = fill->GetComponent<Image>()) image->fillAmount = played;
    }
    if (Node* ring = ring_.Get()) {
        // The ring runs opposite to the bar: 2 s into a 5 s video the fraction is 0.4, so the bar
        // is filled to 0.4 and the ring to 0.6.
        if (auto* image = ring->GetComponent<Image>()) image->fillAmount = 1.0f - played;
    }
}

void DesktopAdPanel::SetEarned(bool earned) {
    if (Node* star = star_.Get()) star->SetActive(earned);
    // The number is switched off rather than emptied, so later SetCountdown calls cannot bring it
    // back beside the star.
    if (Node* count = count_.Get()) count->SetActive(!earned);
    RefreshRing();
}

void DesktopAdPanel::RefreshRing() {
    // An empty ring says nothing: it goes once there is neither a number nor a star.
    Node* count = count_.Get();
    Node* star = star_.Get();
    Node* ring = count ? count->Parent() : nullptr;
    if (!ring || !star) return;
    const auto* label = count->GetComponent<engine::Text>();
    const bool hasNumber = count->IsActiveSelf() && label && !label->text.empty();
    // An unlocked interstitial has neither number nor star, so the ring goes; an earned reward has
    // its star, so the ring stays.
    ring->SetActive(hasNumber || star->IsActiveSelf());
}

void DesktopAdPanel::SetClosable(bool closable) {
    Node* close = closeButton_.Get();
    if (close == nullptr) return;
    // Only the button's own reaction is switched; the face stays visible at 0.35 opacity to show
    // where the close will be.
    if (auto* button = close->GetComponent<engine::Button>()) button->interactable = closable;
    if (auto* face = close->GetComponent<Image>()) face->color.a = closable ? 1.0f : 0.35f;
}

}  // namespace ads
