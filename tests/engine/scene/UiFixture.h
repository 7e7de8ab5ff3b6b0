// Small builders for UI trees in tests: rect nodes placed by centre and size in
// canvas units, under the scene root (whose space is the canvas).
#pragma once

#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

namespace uitest {

// A rect node of `size` whose centre sits at `center` in the parent's rect space
// (measured from the parent's bottom-left corner).
inline engine::Node& RectNode(engine::Node& parent, std::string name, engine::Vec2 center,
                              engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = size;
    rect.anchoredPosition = center;
    node.SetRect(rect);
    return node;
}

// A rect node with an Image, which stops pointers.
inline engine::Node& ImageNode(engine::Node& parent, std::string name, engine::Vec2 center,
                               engine::Vec2 size) {
    engine::Node& node = RectNode(parent, std::move(name), center, size);
    node.AddComponent<engine::Image>();
    return node;
}

// An image button bound to `operation` that counts its clicks.
inline engine::Button& ButtonNode(engine::Node& parent, std::string name, engine::Vec2 center,
                                  engine::Vec2 size, int& clicks, std::string operation = "Press") {
    engine::Node& node = ImageNode(parent, std::move(name), center, size);
    auto& button = node.AddComponent<engine::Button>();
    button.Bind(std::move(operation), [&clicks] { ++clicks; });
    return button;
}

// A full-screen image, like the dim background behind a dialog.
inline engine::Node& FullScreen(engine::Node& parent, std::string name) {
    engine::Node& node = parent.CreateChild(std::move(name));
    engine::RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    node.SetRect(rect);
    node.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
    return node;
}

}  // namespace uitest
