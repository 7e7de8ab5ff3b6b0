#include "ads/desktop/DesktopAdPanel.h"

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace ads {
namespace {

engine::Node& AddBox(engine::Node& parent, const char* name, engine::Vec2 anchor,
                     engine::Vec2 position, engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.SetAnchors(anchor, anchor);
    node.SetPivot({0.5f, 0.5f});
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

engine::Text& AddLabel(engine::Node& node, const std::string& text, float fontSize) {
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.bold = true;
    label.bestFit = true;
    label.minFontSize = 28.0f;
    label.outlineWidth = 3.0f;
    label.outlineColor = {0.05f, 0.12f, 0.2f, 1.0f};
    return label;
}

}  // namespace

void DesktopAdPanel::Open(engine::Scene& scene, const std::string& title,
                          std::function<void()> onClose) {
    Close();
    engine::Node& root = scene.Root().CreateChild(kNodeName);
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    auto& shade = root.AddComponent<engine::Image>();
    shade.shape = engine::ImageShape::Rect;
    shade.color = {0.02f, 0.05f, 0.1f, 0.94f};  // catches every touch under it

    engine::Node& card = AddBox(root, "card", {0.5f, 0.5f}, {0, 60}, {900, 1100});
    auto& face = card.AddComponent<engine::Image>();
    face.shape = engine::ImageShape::RoundedRect;
    face.cornerRadius = 48.0f;
    face.color = {0.16f, 0.45f, 0.75f, 1.0f};

    AddLabel(AddBox(card, "title", {0.5f, 1.0f}, {0, -150}, {780, 140}), title, 72.0f);
    AddLabel(AddBox(card, "brand", {0.5f, 0.5f}, {0, 40}, {780, 240}), "Deep Reel Ads", 96.0f);
    engine::Node& status = AddBox(card, "status", {0.5f, 0.0f}, {0, 200}, {780, 120});
    AddLabel(status, "", 52.0f);

    engine::Node& close = AddBox(root, "close", {1.0f, 1.0f}, {-110, -110}, {150, 150});
    auto& closeFace = close.AddComponent<engine::Image>();
    closeFace.shape = engine::ImageShape::Circle;
    closeFace.color = {0.9f, 0.25f, 0.25f, 1.0f};
    AddLabel(close.CreateChild("x"), "X", 72.0f);
    close.Find("x")->SetAnchors({0, 0}, {1, 1});
    close.Find("x")->SetSizeDelta({0, 0});
    close.AddComponent<engine::Button>().Bind(kCloseOperation, std::move(onClose));

    root_ = root.Handle();
    status_ = status.Handle();
    closeButton_ = close.Handle();
}

void DesktopAdPanel::Close() {
    if (engine::Node* root = root_.Get()) root->Destroy();
    root_ = {};
    status_ = {};
    closeButton_ = {};
}

void DesktopAdPanel::SetStatus(const std::string& text) {
    if (engine::Node* status = status_.Get()) {
        if (auto* label = status->GetComponent<engine::Text>()) label->SetText(text);
    }
}

void DesktopAdPanel::SetClosable(bool closable) {
    engine::Node* close = closeButton_.Get();
    if (close == nullptr) return;
    if (auto* button = close->GetComponent<engine::Button>()) button->interactable = closable;
    if (auto* face = close->GetComponent<engine::Image>()) face->color.a = closable ? 1.0f : 0.35f;
}

}  // namespace ads
