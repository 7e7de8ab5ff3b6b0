// The VIP screens: the panel's header, level list and tree (built here from the model,
// since their length is the content's), the two pop-ups, the reset panel's texts and the
// VIP button of the main screen. UiManager shows and hides the panels.
//
// Sections: nodes · building the lists · filling the panel · the button and texts · pop-ups.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/SkillTexts.h"
#include "core/language/LanguageData.h"
#include "core/prefs/Config.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "progression/VipExperience.h"
#include "progression/VipManager.h"
#include "progression/VipTree.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

using engine::Color;
using engine::Node;
using engine::SetText;

// Handed to GetSkillLine by both pop-ups, so level rewards and tree skills mark their values in
// the same colour.
constexpr const char* kSkillLineColour = "#3cc908";
// Entries repeat every 164 units, width plus gap. MakeLevelEntry and BuildLevelList both compute
// with these two values, so a change here moves the entries and resizes the list together.
constexpr float kLevelEntryWidth = 150.0f;
constexpr float kLevelEntryGap = 14.0f;
// A 128-unit node centred in a 162-unit row leaves 17 units above and below it. The level chip
// reaches 23 units below its node, so it enters the next row by 6 and still clears that row's node
// by 11. A smaller row height eats into that margin.
constexpr float kRowHeight = 162.0f;
constexpr float kSkillSize = 128.0f;
// Links run from edge to edge of the two nodes, so they never cross a node.
constexpr float kLinkInset = kSkillSize * 0.5f + 6.0f;
// Half of this is used as the corner radius of a link, which gives the bar round ends.
constexpr float kLinkThickness = 12.0f;

// The looks a sprite list would hold: node backgrounds (learned, can learn, cannot),
// links (inactive, active), level entries (reached, ahead).
const Color kBgColors[] = {Color{1.0f, 0.83f, 0.28f, 1.0f}, Color{0.48f, 0.86f, 0.45f, 1.0f},
                           Color{0.62f, 0.66f, 0.71f, 1.0f}};
// Indexed by whether the prerequisite is met: 0 for not met, 1 for met.
const Color kLineColors[] = {Color{0.70f, 0.73f, 0.77f, 1.0f}, Color{1.0f, 0.69f, 0.13f, 1.0f}};
// Index 0 is a reached level and 1 a level still ahead; new entries start with 1 until
// InitVipLevelIconData colours them.
const Color kLevelBgColors[] = {Color{1.0f, 0.79f, 0.25f, 1.0f}, Color{0.72f, 0.76f, 0.80f, 1.0f}};
// The cannot-learn icon is the picture greyed.
const Color kIconTint[] = {Color::White(), Color::White(), Color{0.45f, 0.45f, 0.45f, 1.0f}};
const Color kInk{0.29f, 0.18f, 0.09f, 1.0f};
const Color kFrame{0.09f, 0.20f, 0.30f, 1.0f};

// The texts in use are asked for on each call, so a refill after a language change picks up the
// new ones. Without a current language the static empty record stands in; it is static because
// callers receive a reference that must outlive the call.
const core::LanguageData& Texts() {
    static const core::LanguageData empty;
    const core::LanguageData* texts = core::CurrentTexts();
    return texts ? *texts : empty;
}

// Picture indexes count from 0 and sprite names from 1 with two digits: picIndex 0 gives
// vip/skill_01 and 11 gives vip/skill_12. A negative index is raised to 0 and so shows the first
// picture.
std::string SkillSprite(int picIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "vip/skill_%02d", std::max(picIndex, 0) + 1);
    return name;
}

// An index outside the list falls back to the name built from the index itself, so an icon still
// gets a sprite name when the lists are empty or shorter than the content.
std::string Sprite(const std::vector<std::string>& sprites, int picIndex) {
    if (picIndex >= 0 && static_cast<std::size_t>(picIndex) < sprites.size()) {
        return sprites[static_cast<std::size_t>(picIndex)];
    }
    return SkillSprite(picIndex);
}

std::string Fraction(int value, int of) {
    return std::to_string(value) + "/" + std::to_string(of);
}

// Both anchors are the same point, so the size delta is the node's real size and the position is
// the offset of its centre from that point of the parent. The returned reference belongs to a node
// owned by the parent.
Node& Box(Node& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
          engine::Vec2 size) {
    Node& node = parent.CreateChild(name);
    node.EnsureRect();
    node.SetAnchors(anchor, anchor);
    node.SetPivot({0.5f, 0.5f});
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

engine::Image& Shape(Node& node, engine::ImageShape shape, Color color, float radius = 0.0f) {
    auto& image = node.AddComponent<engine::Image>();
    image.shape = shape;
    image.color = color;
    image.cornerRadius = radius;
    // Decoration must not take taps meant for the button on the node that holds it. A shape that
    // should catch them turns this on again, as the skill frame does.
    image.raycastTarget = false;
    return image;
}

engine::Text& Label(Node& node, float size, Color color, bool outline) {
    auto& label = node.AddComponent<engine::Text>();
    label.fontSize = size;
    label.color = color;
    label.bold = true;
    // Text shrinks to fit its box down to the minimum size instead of wrapping, which keeps long
    // numbers and translations on one line.
    label.bestFit = true;
    label.minFontSize = 20.0f;
    label.wrap = false;
    if (outline) {
        label.outlineWidth = 3.0f;
        label.outlineColor = kFrame;
    }
    return label;
}

// Accepts a null node and a node without an image, so callers can pass the result of Find or of an
// empty link handle directly.
void SetImageColor(Node* node, Color color) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->color = color;
}

using engine::SetActive;

// The entry of level row k: a badge with the level number over its title.
std::unique_ptr<Node> MakeLevelEntry(std::size_t k) {
    auto entry = std::make_unique<Node>("level" + std::to_string(k));
    entry->EnsureRect();
    // Anchor and pivot sit on the left edge, so the x position below is the entry's left side:
    // entry 0 starts at 14, entry 1 at 178, entry 2 at 342.
    entry->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    entry->SetPivot({0.0f, 0.5f});
    entry->SetSizeDelta({kLevelEntryWidth, 180.0f});
    entry->SetAnchoredPosition(
        {kLevelEntryGap + static_cast<float>(k) * (kLevelEntryWidth + kLevelEntryGap), 0.0f});
    // An invisible rectangle over the whole entry gives the button a tap area of 150 by 180,
    // including the space around the round badge, whose own image ignores taps.
    auto& hit = entry->AddComponent<engine::Image>();
    hit.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    hit.shape = engine::ImageShape::Rect;
    entry->AddComponent<engine::Button>();
    // The badge covers 4 to 120 units below the entry's top and the title 130 to 178, so 10 units
    // stay free between them within the height of 180.
    Node& bg = Box(*entry, "bg", {0.5f, 1.0f}, {0.0f, -62.0f}, {116.0f, 116.0f});
    Shape(bg, engine::ImageShape::Circle, kLevelBgColors[1]);
    Node& number = Box(bg, "number", {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 90.0f});
    Label(number, 60.0f, Color::White(), true);
    // The title may be a long word in some languages: it may use the gap to the next entry.
    Node& title = Box(*entry, "title", {0.5f, 0.0f}, {0.0f, 26.0f},
                      {kLevelEntryWidth + kLevelEntryGap, 48.0f});
    // The title may shrink further than other labels, to 16 instead of 20, because its width is
    // bound by the distance between entries.
    Label(title, 32.0f, kInk, false).minFontSize = 16.0f;
    return entry;
}

// Skill node j of a row of `count`: background, picture, price chip, lock and level.
std::unique_ptr<Node> MakeSkillNode(std::size_t j, std::size_t count) {
    // The name is a key: the click binding and InitSkillData find the node again as "skill" plus
    // its column, so all three places must build it the same way.
    auto skill = std::make_unique<Node>("skill" + std::to_string(j));
    skill->EnsureRect();
    // Each skill sits in the middle of an equal share of the row: with three skills the centres
    // are at 1/6, 1/2 and 5/6 of the width. PlaceLinks repeats this formula in its own centre
    // function, and links miss their nodes if one changes alone.
    const float x =
        (static_cast<float>(j) + 0.5f) / static_cast<float>(std::max<std::size_t>(count, 1));
    skill->SetAnchors({x, 0.5f}, {x, 0.5f});
    skill->SetPivot({0.5f, 0.5f});
    skill->SetSizeDelta({kSkillSize, kSkillSize});
    Shape(*skill, engine::ImageShape::RoundedRect, kFrame, 30.0f).raycastTarget = true;
    skill->AddComponent<engine::Button>();
    // The background is 12 units smaller than the frame, which leaves a rim 6 units wide on each
    // side.
    Node& bg = Box(*skill, "bg", {0.5f, 0.5f}, {0.0f, 0.0f}, {kSkillSize - 12, kSkillSize - 12});
    Shape(bg, engine::ImageShape::RoundedRect, kBgColors[2], 24.0f);
    Node& icon = Box(*skill, "icon", {0.5f, 0.5f}, {0.0f, 4.0f}, {96.0f, 96.0f});
    auto& picture = icon.AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    Node& price = Box(*skill, "price", {1.0f, 1.0f}, {-6.0f, -6.0f}, {50.0f, 50.0f});
    Shape(price, engine::ImageShape::Circle, Color{0.56f, 0.36f, 0.85f, 1.0f});
    Label(Box(price, "priceText", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}), 30.0f,
          Color::White(), false);
    // A padlock: the shackle ring behind the body, with its keyhole.
    Node& lock = Box(*skill, "lock", {0.0f, 0.0f}, {26.0f, 24.0f}, {44.0f, 52.0f});
    Node& shackle = Box(lock, "shackle", {0.5f, 1.0f}, {0.0f, -14.0f}, {30.0f, 30.0f});
    Shape(shackle, engine::ImageShape::Circle, kFrame);
    // The shackle is a full disc; this smaller disc in the background's colour makes it look like
    // a ring. SetVipSkillIconAndBg therefore has to recolour it along with the background.
    Node& gap = Box(shackle, "gap", {0.5f, 0.5f}, {0.0f, 0.0f}, {14.0f, 14.0f});
    Shape(gap, engine::ImageShape::Circle, kBgColors[2]);
    Node& body = Box(lock, "body", {0.5f, 0.0f}, {0.0f, 16.0f}, {44.0f, 32.0f});
    Shape(body, engine::ImageShape::RoundedRect, kFrame, 6.0f);
    Node& keyhole = Box(body, "keyhole", {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    Shape(keyhole, engine::ImageShape::Circle, Color::White());
    // The level chip hangs below the node's lower edge.
    Node& level = Box(*skill, "count", {0.5f, 0.0f}, {0.0f, -4.0f}, {84.0f, 38.0f});
    Shape(level, engine::ImageShape::RoundedRect, kFrame, 18.0f);
    Label(Box(level, "countText", {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 34.0f}), 28.0f,
          Color::White(), false);
    return skill;
}

}  // namespace

// --- nodes ----------------------------------------------------------------------------------

engine::Node* VipManager::VipLevelPanel() const {
    // The panel is searched by name on each call rather than kept, so no pointer can go stale
    // here; the cost is a walk through the scene.
    engine::Scene* scene = game_.Context().scene;
    return scene ? scene->Root().FindDeep("vipDetailsPanel") : nullptr;
}

engine::Node* VipManager::VipSkillPanel() const {
    engine::Scene* scene = game_.Context().scene;
    return scene ? scene->Root().FindDeep("vipSkillPanel") : nullptr;
}

engine::Node* VipManager::LevelList() const {
    // The search starts at the panel's content, so it yields null until FindNodes has set
    // vipContent.
    Node* content = vipContent.Get();
    return content ? content->FindDeep("vipLevelContent") : nullptr;
}

engine::Node* VipManager::SkillTree() const {
    Node* content = vipContent.Get();
    return content ? content->FindDeep("vipSkillContent") : nullptr;
}

// Has to run before the lists are built, since LevelList and SkillTree both start from the handle
// found here. Nodes that are not found leave their handles as they were.
void VipManager::FindNodes() {
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    Node& root = scene->Root();
    // The button inside uiLeft is preferred, because a search of the whole scene by the short name
    // "vip" takes whichever match comes first. The wide search is the fallback.
    if (Node* left = root.FindDeep("uiLeft")) {
        if (Node* button = left->Find("vip")) vip = button->Handle();
    }
    if (!vip) {
        if (Node* button = root.FindDeep("vip")) vip = button->Handle();
    }
    if (Node* button = vip.Get(); button && button->HasRect()) {
        vipRestPosition_ = button->AnchoredPosition();
    }
    if (Node* panel = root.FindDeep("vipPanel")) {
        if (Node* content = panel->Find("content")) vipContent = content->Handle();
    }
    haveToUpgradeSprites.clear();
    canUpgradeSprites.clear();
    noUpgradeSprites.clear();
    // The lists must be long enough for the largest picture index, not for the number of skills:
    // indexes 0, 4 and 2 give five names. A tree without skills gives none.
    int pictures = 0;
    for (const auto& row : Data().vipSkillsDataContent) {
        for (const core::VipSkills& skill : row.vipSkillsData) {
            pictures = std::max(pictures, skill.picIndex + 1);
        }
    }
    // All three lists receive the same names; the states differ on screen through kIconTint and
    // the background colours. The lists stay separate so that each state can be given its own
    // pictures.
    for (int pic = 0; pic < pictures; ++pic) {
        haveToUpgradeSprites.push_back(SkillSprite(pic));
        canUpgradeSprites.push_back(SkillSprite(pic));
        noUpgradeSprites.push_back(SkillSprite(pic));
    }
}

// --- building the lists -----------------------------------------------------------------------

void VipManager::BuildLevelList() {
    // Brings the number of entries in line with the model and keeps the ones already there, so a
    // repeated call adds nothing. Entry k must remain child k, because the binding and the filling
    // go by child index.
    Node* list = LevelList();
    if (!list) return;
    const std::size_t count = Data().vipLevelSkillsList.size();
    while (list->ChildCount() > count) list->Child(list->ChildCount() - 1)->Destroy();
    for (std::size_t k = list->ChildCount(); k < count; ++k) list->AddChild(MakeLevelEntry(k));
    // One gap leads and one follows each entry, so both ends have the same margin: 10 entries need
    // 14 + 10 * 164 = 1654 units. The scroll range depends on this width.
    const float width =
        kLevelEntryGap + static_cast<float>(count) * (kLevelEntryWidth + kLevelEntryGap);
    list->SetSizeDelta({width, list->SizeDelta().y});
}

void VipManager::BuildSkillTree() {
    Node* tree = SkillTree();
    if (!tree) return;
    // Rows are appended without looking at existing children, while other methods take child i of
    // the tree for row i. The tree must therefore be empty when this runs.
    const auto& rows = Data().vipSkillsDataContent;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Node& row = tree->CreateChild("row" + std::to_string(i));
        row.EnsureRect();
        // The row is stretched between the tree's left and right edges, so its size delta of 0 in
        // x means the full width. Row 2 starts 324 units below the top.
        row.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row.SetPivot({0.5f, 1.0f});
        row.SetAnchoredPosition({0.0f, -static_cast<float>(i) * kRowHeight});
        row.SetSizeDelta({0.0f, kRowHeight});
        const std::size_t count = rows[i].vipSkillsData.size();
        for (std::size_t j = 0; j < count; ++j) row.AddChild(MakeSkillNode(j, count));
    }
    // The tree grows to the height of its rows, 810 units for five, so that scrolling reaches the
    // last one. The links come afterwards because they are created as children of these rows.
    tree->SetSizeDelta({tree->SizeDelta().x, static_cast<float>(rows.size()) * kRowHeight});
    PlaceLinks();
}

void VipManager::PlaceLinks() {
    // The links of row i live in row i after its skills (so Child(j) stays skill j), each
    // one a thin bar from the prerequisite's edge to this skill's edge.
    lineContent.clear();
    Node* tree = SkillTree();
    if (!tree) return;
    const core::VipData& data = Data();
    // Before the tree has a width from its layout, 920 units are assumed; with a width of 0 all
    // centres would fall on the left edge.
    const float treeWidth = tree->Size().x > 0.0f ? tree->Size().x : 920.0f;
    // Gives a node's centre in tree space, with the origin at the top left and y negative
    // downwards. In a tree 920 wide, skill 1 of a row of two in row 1 lies at x = 1.5 / 2 * 920 =
    // 690 and y = -1.5 * 162 = -243.
    auto centre = [&](int i, int j) {
        const std::size_t count =
            data.vipSkillsDataContent[static_cast<std::size_t>(i)].vipSkillsData.size();
        const float x = (static_cast<float>(j) + 0.5f) / static_cast<float>(count) * treeWidth;
        return engine::Vec2{x, -(static_cast<float>(i) + 0.5f) * kRowHeight};
    };
    // Row 0 gets no links, so the first list pushed belongs to row 1. That is the reason for the i
    // - 1 wherever lineContent is read.
    for (std::size_t i = 1; i < data.vipSkillsDataContent.size(); ++i) {
        Node* row = i < tree->ChildCount() ? tree->Child(i) : nullptr;
        std::vector<engine::NodeHandle> links;
        const auto& skills = data.vipSkillsDataContent[i].vipSkillsData;
        for (std::size_t j = 0; j < skills.size(); ++j) {
            const core::VipSkills& skill = skills[j];
            // The prerequisite has to exist in the tree as well as be named, because centre
            // indexes the rows with its position without any check.
            const bool linked = row && HasVipPrerequisite(skill) &&
                                FindVipSkill(data, skill.prepositionSkillIndex1,
                                             skill.prepositionSkillIndex2) != nullptr;
            if (!linked) {
                // An empty handle holds the place of a skill without a link, so that index j still
                // means skill j in lineContent.
                links.emplace_back();
                continue;
            }
            const engine::Vec2 to = centre(static_cast<int>(i), static_cast<int>(j));
            const engine::Vec2 from =
                centre(skill.prepositionSkillIndex1, skill.prepositionSkillIndex2);
            const engine::Vec2 delta{to.x - from.x, to.y - from.y};
            // For a prerequisite straight above, delta is (0, -162) and the length 162. Taking off
            // 70 at each end leaves a bar of 22 units, and the angle comes out as -90 degrees.
            const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
            Node& link = row->CreateChild("link" + std::to_string(j));
            link.EnsureRect();
            // Row space: x from the row's left edge, y from its top (both via anchors).
            link.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            link.SetPivot({0.5f, 0.5f});
            // The centres are in tree space but the link is a child of its row, so the row's top
            // is subtracted. From row 0 to row 1 the middle lies at -162, which is 0 in row 1: the
            // bar straddles the border between the rows.
            const float rowTop = -static_cast<float>(i) * kRowHeight;
            link.SetAnchoredPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f - rowTop});
            // Nodes closer than twice the inset would give a negative length, so the bar shrinks
            // to nothing instead.
            link.SetSizeDelta({std::max(length - 2.0f * kLinkInset, 0.0f), kLinkThickness});
            // atan2 yields radians and the rotation is set in degrees, hence the factor 180 / pi.
            link.SetLocalRotation(std::atan2(delta.y, delta.x) * 57.29578f);
            Shape(link, engine::ImageShape::RoundedRect, kLineColors[0], kLinkThickness * 0.5f);
            links.push_back(link.Handle());
        }
        lineContent.push_back(std::move(links));
    }
}

void VipManager::BindPanelButtons() {
    // The skill pop-up's button buys the skill it was last filled with; the reset panel's
    // button resets.
    if (Node* panel = VipSkillPanel()) {
        if (Node* upgrade = panel->Find("body/upgrade")) {
            if (auto* button = upgrade->GetComponent<engine::Button>()) {
                // The handler reads the shown indexes at the moment of the tap, not when it is
                // bound. One binding therefore serves every skill, provided
                // SetVipSkillsDetailsData has stored the indexes before the pop-up is used.
                button->Bind("UpgradeVipSkills", [this] {
                    UpgradeVipSkills(VipSkillPanel(), shownSkillI_, shownSkillJ_);
                });
            }
        }
    }
    engine::Scene* scene = game_.Context().scene;
    Node* reset = scene ? scene->Root().FindDeep("resetPanel") : nullptr;
    Node* resetButton = reset ? reset->Find("content/body/reset") : nullptr;
    if (auto* button = resetButton ? resetButton->GetComponent<engine::Button>() : nullptr) {
        button->Bind("ResetVipData", [this] { ResetVipData(); });
    }
}

void VipManager::InitVipDetailsClickListener() {
    Node* list = LevelList();
    if (!list) return;
    for (std::size_t k = 0; k < list->ChildCount(); ++k) {
        auto* button = list->Child(k)->GetComponent<engine::Button>();
        if (!button) continue;
        // Captured by value, so each handler keeps its own index after the loop has moved on.
        const int position = static_cast<int>(k);
        button->Bind("VipLevelDetailsItemClickListener_" + std::to_string(k),
                     [this, position] { VipLevelDetailsItemClickListener(position); });
    }
}

void VipManager::InitVipSkillDetailsClickListener() {
    Node* tree = SkillTree();
    if (!tree) return;
    const auto& rows = Data().vipSkillsDataContent;
    for (std::size_t i = 0; i < rows.size() && i < tree->ChildCount(); ++i) {
        Node* row = tree->Child(i);
        for (std::size_t j = 0; j < rows[i].vipSkillsData.size() && j < row->ChildCount(); ++j) {
            // Found by name since the row's children also include links; the child count in the
            // loop condition is just an upper bound.
            Node* skill = row->Find("skill" + std::to_string(j));
            auto* button = skill ? skill->GetComponent<engine::Button>() : nullptr;
            if (!button) continue;
            const int positionI = static_cast<int>(i);
            const int positionJ = static_cast<int>(j);
            button->Bind(
                "VipSkillClickListener_" + std::to_string(i) + "_" + std::to_string(j),
                [this, positionI, positionJ] { VipSkillClickListener(positionI, positionJ); });
        }
    }
}

// --- filling the panel -------------------------------------------------------------------------

void VipManager::InitSkillData() {
    const core::VipData& data = Data();
    if (Node* content = vipContent.Get()) {
        Node* header = content->Find("body/header");
        // A target of 0 or less in the record is replaced by the standard one, which keeps the
        // division for the bar from dividing by zero. With 45 of 100 points the bar is filled to
        // 0.45 and the text reads 45/100.
        const int target = data.upgradeNeedExperienceValue > 0 ? data.upgradeNeedExperienceValue
                                                               : VipExperience::kLevelExperience;
        if (header) {
            SetText(header->Find("levelText"), Texts().levelText + std::to_string(data.vipLevel));
            if (auto* fill = header->Find("progress/fill")
                                 ? header->Find("progress/fill")->GetComponent<engine::Image>()
                                 : nullptr) {
                // The bar stays between empty and full even if the stored experience lies outside
                // the range; the text beside it still shows the stored number.
                fill->fillAmount = std::clamp(
                    static_cast<float>(data.experienceValue) / static_cast<float>(target), 0.0f,
                    1.0f);
            }
            SetText(header->Find("progress/progressText"), Fraction(data.experienceValue, target));
            SetText(header->Find("points/pointsText"), std::to_string(data.skillsCount));
        }
    }
    InitVipLevelIconData();
    Node* tree = SkillTree();
    if (!tree) return;
    for (std::size_t i = 0; i < data.vipSkillsDataContent.size() && i < tree->ChildCount(); ++i) {
        Node* row = tree->Child(i);
        for (std::size_t j = 0; j < data.vipSkillsDataContent[i].vipSkillsData.size(); ++j) {
            if (Node* skill = row->Find("skill" + std::to_string(j))) {
                SetVipSkillIconAndBg(*skill, static_cast<int>(i), static_cast<int>(j));
            }
        }
        // Row 0 has no link list, and a row beyond lineContent means PlaceLinks has not built
        // links for it; the nodes above are filled in either case.
        if (i == 0 || i - 1 >= lineContent.size()) continue;
        const auto& links = lineContent[i - 1];
        for (std::size_t j = 0; j < links.size(); ++j) {
            const core::VipSkills& skill = data.vipSkillsDataContent[i].vipSkillsData[j];
            // A link lights up when the skill it leads to has its prerequisite met, whether or not
            // there are points to buy that skill. Empty handles yield null, which SetImageColor
            // ignores.
            SetImageColor(links[j].Get(), kLineColors[IsVipPrerequisiteMet(data, skill) ? 1 : 0]);
        }
    }
}

void VipManager::InitVipLevelIconData() {
    Node* list = LevelList();
    if (!list) return;
    const core::VipData& data = Data();
    for (std::size_t k = 0; k < data.vipLevelSkillsList.size() && k < list->ChildCount(); ++k) {
        Node* entry = list->Child(k);
        const core::VipLevelSkill& level = data.vipLevelSkillsList[k];
        // The comparison uses the level the entry asks for, not its place in the list, so the
        // levels in the content need not be consecutive.
        SetImageColor(entry->Find("bg"),
                      kLevelBgColors[data.vipLevel >= level.needVipLevel ? 0 : 1]);
        SetText(entry->Find("bg/number"), std::to_string(level.needVipLevel));
        SetText(entry->Find("title"), Texts().levelText);
    }
}

void VipManager::SetVipSkillIconAndBg(engine::Node& content, int positionI, int positionJ) {
    const core::VipData& data = Data();
    const core::VipSkills* skill = FindVipSkill(data, positionI, positionJ);
    if (!skill) return;
    const VipSkillState state = GetVipSkillState(data, positionI, positionJ);
    // The state's number indexes kIconTint and kBgColors, so the enum has to keep the order of
    // those tables: learned, can learn, cannot learn. Reordering either one mixes up the looks
    // without a compile error.
    const int look = static_cast<int>(state);
    const std::vector<std::string>& sprites = state == VipSkillState::Learned ? haveToUpgradeSprites
                                              : state == VipSkillState::CanLearn ? canUpgradeSprites
                                                                                 : noUpgradeSprites;
    if (auto* icon =
            content.Find("icon") ? content.Find("icon")->GetComponent<engine::Image>() : nullptr) {
        icon->sprite = Sprite(sprites, skill->picIndex);
        icon->color = kIconTint[look];
    }
    SetImageColor(content.Find("bg"), kBgColors[look]);
    SetImageColor(content.Find("lock/shackle/gap"), kBgColors[look]);
    SetText(content.Find("price/priceText"), std::to_string(skill->upgradeNeed));
    // Lock and level chip depend on the level alone and exclude each other. A skill that can be
    // bought but has no level yet still shows the lock, under the can-learn background.
    const bool locked = skill->skillLevel <= 0;
    SetActive(content.Find("lock"), locked);
    SetActive(content.Find("count"), !locked);
    SetText(content.Find("count/countText"), Fraction(skill->skillLevel, skill->maxLevel));
}

// --- the button and texts ----------------------------------------------------------------------

void VipManager::RefreshVipLevel() {
    Node* button = vip.Get();
    if (!button) return;
    // Uses the record less the held points, while InitSkillData reads the live one. Between
    // HoldShownExperience and ShowHeldExperience the button may thus trail the panel on purpose.
    const core::VipData data = ShownData();
    const int target = data.upgradeNeedExperienceValue > 0 ? data.upgradeNeedExperienceValue
                                                           : VipExperience::kLevelExperience;
    SetText(button->Find("levelNum/levelText"), std::to_string(data.vipLevel));
    // Without points to spend the badge is hidden; its number is written anyway, so it is right
    // when the badge appears.
    SetActive(button->Find("badge"), data.skillsCount > 0);
    SetText(button->Find("badge/num"), std::to_string(data.skillsCount));
    SetText(button->Find("progressBg/expText"), Fraction(data.experienceValue, target));
    if (auto* fill = button->Find("progressBg/fill")
                         ? button->Find("progressBg/fill")->GetComponent<engine::Image>()
                         : nullptr) {
        fill->fillAmount = std::clamp(
            static_cast<float>(data.experienceValue) / static_cast<float>(target), 0.0f, 1.0f);
    }
}

void VipManager::RefreshVipText() {
    const core::LanguageData& texts = Texts();
    if (Node* content = vipContent.Get()) {
        SetText(content->Find("body/message"), texts.upgradeVipLevelMessage);
        SetText(content->Find("body/resetBtn/label"), texts.resetText);
        SetText(content->Find("body/rightsTitle"), texts.rightsAndInterests);
    }
    InitSkillData();  // the header's and the level list's "VIP Lv." follow the language
    // The panel's texts are done by now, so a scene without the reset panel loses nothing but that
    // panel's own texts.
    engine::Scene* scene = game_.Context().scene;
    Node* reset = scene ? scene->Root().FindDeep("resetPanel") : nullptr;
    if (!reset) return;
    SetText(reset->Find("content/body/title"), texts.freshStart);
    SetText(reset->Find("content/body/message"), texts.resetVipMessage1);
    SetText(reset->Find("content/body/message2"), texts.resetVipMessage2);
    SetText(reset->Find("content/body/reset/label"), texts.resetText);
    SetText(reset->Find("content/body/reset/priceText"),
            std::to_string(core::Config::resetVipDataDiamonds));
}

// --- pop-ups ----------------------------------------------------------------------------------

void VipManager::PlaceVipPopUp(engine::Node& popUp, bool isSkillPopUp) const {
    // The pop-up is measured against the list's parent, since the list itself moves while
    // scrolling.
    Node* list = isSkillPopUp ? SkillTree() : LevelList();
    Node* view = list ? list->Parent() : nullptr;  // the scroll view: what stays in place
    if (!view || !view->HasRect() || !popUp.HasRect()) return;
    constexpr float kCanvasWidth = 1080.0f, kCanvasHeight = 1920.0f, kMargin = 16.0f;
    // The skill pop-up needs the top edge of the tree's view and the level pop-up the bottom edge
    // of the level list's view. Both are converted to world space, because the position set at the
    // end is a world position.
    const engine::Rect local = view->LocalRect();
    const float edge = isSkillPopUp ? view->LocalToWorld({0.0f, local.y + local.height}).y
                                    : view->LocalToWorld({0.0f, local.y}).y;
    const float half = popUp.Size().y * 0.5f;
    // The result is the pop-up's centre. For a height of 400 the half is 200: a tree edge at 900
    // gives 900 + 16 + 200 = 1116, and a level list edge at 1500 gives 1500 - 16 - 200 = 1284.
    const float wanted = isSkillPopUp ? edge + kMargin + half : edge - kMargin - half;
    // Staying on the screen wins over staying off the list when there is too little room. The
    // lower bound must not exceed the upper one, which holds for pop-ups up to 1888 units high.
    const float y = std::clamp(wanted, half + kMargin, kCanvasHeight - half - kMargin);
    popUp.SetPosition({kCanvasWidth * 0.5f, y});
}

void VipManager::VipLevelDetailsItemClickListener(int position) {
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    // The other kind of pop-up is closed first, so that the two are not open together.
    // VipSkillClickListener mirrors this with the roles swapped.
    ui.DismissVipSkillDetailsDialog();
    if (ui.IsShowVipDetailsDialog()) {
        ui.HideVipDetailsDialog(position, true);
    } else {
        ui.ShowVipDetailsDialog(position);
    }
}

void VipManager::VipSkillClickListener(int positionI, int positionJ) {
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    ui.DismissVipLevelDetailsDialog();
    if (ui.IsShowVipSkillDetailsDialog()) {
        // The position goes along with the hide call, so that the pop-up can come back for the
        // skill just tapped instead of the one it showed before.
        ui.HideVipSkillDetails(positionI, positionJ, true);
    } else {
        ui.ShowVipSkillDetails(positionI, positionJ);
    }
}

namespace {

// Fills the pop-up's skill lines from the template line0: one per text, spare lines hidden.
void FillLines(Node* panel, const std::vector<std::string>& lines) {
    Node* holder = panel ? panel->Find("body/lines") : nullptr;
    Node* first = holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
    if (!first) return;
    const float step = first->SizeDelta().y;
    // Copies are made just for lines that do not exist yet and are kept afterwards. Going from
    // three lines to one hides two nodes, and a later need for three shows them again without
    // cloning.
    for (std::size_t n = holder->ChildCount(); n < lines.size(); ++n) {
        std::unique_ptr<Node> copy = engine::Clone(*first);
        copy->SetName("line" + std::to_string(n));
        copy->SetAnchoredPosition({0.0f, -static_cast<float>(n) * step});
        holder->AddChild(std::move(copy));
    }
    for (std::size_t n = 0; n < holder->ChildCount(); ++n) {
        Node* line = holder->Child(n);
        line->SetActive(n < lines.size());
        if (n < lines.size()) SetText(line, lines[n]);
    }
}

}  // namespace

void VipManager::SetVipLevelDetailsData(engine::Node* panel, int position) {
    const core::VipData& data = Data();
    // The sign is tested before the cast, because a negative position would turn into a huge
    // unsigned index.
    if (!panel || position < 0 ||
        static_cast<std::size_t>(position) >= data.vipLevelSkillsList.size()) {
        return;
    }
    const core::VipLevelSkill& level = data.vipLevelSkillsList[static_cast<std::size_t>(position)];
    SetText(panel->Find("header/title"),
            core::ListTextOr(Texts().vipLevelName, static_cast<std::size_t>(position), level.name));
    // Rewards of a level have no levels of their own, so 0 or 1 tells GetSkillLine whether they
    // are in effect.
    const int shownLevel = data.vipLevel >= level.needVipLevel ? 1 : 0;
    std::vector<std::string> lines;
    for (const core::SkillData& entry : level.skills) {
        lines.push_back(core::GetSkillLine(entry.skillType, entry.unit, entry.value, shownLevel,
                                           kSkillLineColour));
    }
    FillLines(panel, lines);
}

void VipManager::SetVipSkillsDetailsData(engine::Node* panel, int positionI, int positionJ) {
    const core::VipData& data = Data();
    const core::VipSkills* skill = FindVipSkill(data, positionI, positionJ);
    if (!panel || !skill) return;
    // The tree's skills are named row by row in the language table.
    std::size_t index = static_cast<std::size_t>(positionJ);
    // Counts the skills in the rows above to turn the place into a running index. With rows of 3
    // and 2 skills, skill (2, 1) has index 3 + 2 + 1 = 6. Reordering the tree's content therefore
    // also requires reordering the names in the language table.
    for (int row = 0; row < positionI; ++row)
        index += data.vipSkillsDataContent[static_cast<std::size_t>(row)].vipSkillsData.size();
    SetText(panel->Find("header/title"),
            core::ListTextOr(Texts().vipSkillName, index, skill->skillName));
    SetText(panel->Find("body/levelText"), Fraction(skill->skillLevel, skill->maxLevel));
    FillLines(panel,
              {core::GetSkillLine(skill->skillData.skillType, skill->skillData.unit,
                                  skill->skillData.value, skill->skillLevel, kSkillLineColour)});
    Node* upgrade = panel->Find("body/upgrade");
    if (!upgrade) return;
    // At the highest level the price and the upgrade label give way to the max mark, so exactly
    // one of the two looks is active.
    const bool atMax = skill->skillLevel >= skill->maxLevel;
    SetActive(upgrade->Find("price"), !atMax);
    SetActive(upgrade->Find("label"), !atMax);
    SetActive(upgrade->Find("max"), atMax);
    SetText(upgrade->Find("label"), Texts().upgrade);
    SetText(upgrade->Find("max"), Texts().max);
    SetText(upgrade->Find("price/priceText"), std::to_string(skill->upgradeNeed));
    const bool enabled = CanUpgradeVipSkill(positionI, positionJ);
    // Remembered for the upgrade button, whose handler was bound once and buys whatever these two
    // name. They must change together with the texts, or a tap would buy a different skill from
    // the one on display.
    shownSkillI_ = positionI;
    shownSkillJ_ = positionJ;
    if (auto* button = upgrade->GetComponent<engine::Button>()) button->interactable = enabled;
    // A disabled button greys out, so a refused purchase reads as one.
    if (Node* face = upgrade->Find("face")) {
        SetImageColor(
            face, enabled ? Color{0.25f, 0.73f, 0.31f, 1.0f} : Color{0.54f, 0.59f, 0.64f, 1.0f});
    }
}

}  // namespace progression
