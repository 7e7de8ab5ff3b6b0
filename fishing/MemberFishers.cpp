#include "fishing/MemberFishers.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/scene/Image.h"
#include "fishing/Angler.h"

namespace fishing {
namespace {

constexpr const char* kGroupName = "memberFishers";

std::unique_ptr<engine::Node> MakeFigure(int memberIndex, const std::string& icon) {
    auto figure = std::make_unique<engine::Node>("member" + std::to_string(memberIndex + 1));
    engine::Node& picture = figure->CreateChild("icon");
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = icon;
    image.raycastTarget = false;
    figure->SetLocalScale(0.7f);
    auto& animator = figure->AddComponent<engine::Animator>();
    animator.DeclareParameter("Fish", engine::AnimParamKind::Trigger);
    // Fish appear below the boat, in the water under the figure.
    figure->CreateChild("target").SetLocalPosition({0.0f, -500.0f});
    figure->AddComponent<Angler>();
    return figure;
}

}  // namespace

void MemberFishers::Attach(engine::Node& root) {
    if (engine::Node* group = root.FindDeep(kGroupName)) {
        group_ = group->Handle();
        return;
    }
    engine::Node* boost = root.FindDeep("automaticFishContent");
    engine::Node* parent = boost ? boost->Parent() : root.FindDeep("gameCanvas");
    if (!parent) return;
    engine::Node& group = parent->CreateChild(kGroupName);
    // Drawn with the boost's fishers: over the boat, under the flying catches.
    if (boost) group.SetSiblingIndex(boost->SiblingIndex() + 1);
    group_ = group.Handle();
}

void MemberFishers::Refresh(const std::vector<int>& hires,
                            const std::vector<std::string>& smallIcons) {
    engine::Node* group = group_.Get();
    if (!group) return;
    for (std::size_t n = group->ChildCount(); n < hires.size(); ++n) {
        const int member = hires[n];
        const std::string icon = member >= 0 && static_cast<std::size_t>(member) < smallIcons.size()
                                     ? smallIcons[static_cast<std::size_t>(member)]
                                     : std::string();
        engine::Node& figure = group->AddChild(MakeFigure(member, icon));
        // DeckPosition is where the figure stands at zoom 1. The canvas zooms about its
        // origin, so the figure is placed by its offset from there, unscaled: a hire while
        // zoomed out still stands on the deck once the zoom changes.
        const engine::Node* canvas = group->Parent();
        const engine::Vec2 origin = canvas ? canvas->Position() : engine::Vec2{};
        const engine::Vec2 deck = DeckPosition(n);
        const engine::Vec2 offset = group->LocalPosition();
        figure.SetLocalPosition({deck.x - origin.x - offset.x, deck.y - origin.y - offset.y});
    }
}

std::size_t MemberFishers::Count() const {
    const engine::Node* group = group_.Get();
    return group ? group->ChildCount() : 0;
}

engine::Vec2 MemberFishers::DeckPosition(std::size_t n) {
    // The boat stands at (540, 1480), low enough that the top bar never hides the crew;
    // its deck runs about 300 units either way.
    constexpr float kMiddleX = 540.0f;
    constexpr float kDeckY = 1530.0f;
    constexpr float kSpacing = 70.0f;
    const auto step = static_cast<float>(n / 2 + 1) * kSpacing;
    const float side = n % 2 == 0 ? -1.0f : 1.0f;
    return {kMiddleX + side * step - kSpacing * 0.5f * side, kDeckY};
}

}  // namespace fishing
