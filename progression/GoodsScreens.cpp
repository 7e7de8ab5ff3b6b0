// GoodsManager's screens: the slots and the list of other goods on the equipment tab of
// the upgrade dialog, the strip of equipped goods on the main screen, and the good panel.
// UiManager shows and hides the panel; everything it reads is written here.
//
// Sections: nodes · lists · good panel · texts.
#include <algorithm>
#include <string>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/SkillTexts.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "progression/Calls.h"
#include "progression/GoodsManager.h"
#include "progression/GoodsRules.h"
#include "progression/MemberWidgets.h"
#include "ui/UiManager.h"

namespace progression {

using namespace member_widgets;

namespace {

constexpr const char* kSkillLineColour = "#3cc908";
constexpr float kItemStep = 236.0f;  // canvas units from one good's centre to the next
// Distance between the tops of two rows; the plain entry is 230 high, which leaves a gap of 20.
constexpr float kRowStep = 250.0f;
// Four columns take 944 units and so fit the width of 1000 that InitBagData falls back on.
constexpr int kColumns = 4;
// Distance between strip items in both directions; an item is 84 wide, which leaves a gap of 12.
constexpr float kStripStep = 96.0f;

// The good panel's name colour and its pieces' tint, by quality.
const engine::Color kTitleColours[] = {{0.5882f, 0.8117f, 0.4705f, 1.0f},
                                       {0.1843f, 0.6666f, 0.9568f, 1.0f},
                                       {0.4784314f, 0.2156f, 0.6f, 1.0f}};

// The good panel's pieces by quality: the level's background, the progress bar and both
// buttons wear the quality's colours, so an epic good never looks like an ordinary one.
struct QualityLook {
    engine::Color levelBg;
    engine::Color bar;
    // Shared by the upgrade and the equip button.
    engine::Color button;
};
// One row per quality, in the order QualityIndex returns. This table and kTitleColours need an
// entry for each of its results, 0 to 2. The bar repeats the title colour of the same quality.
const QualityLook kQualityLooks[] = {{{0.435f, 0.639f, 0.353f, 1.0f},
                                      {0.5882f, 0.8117f, 0.4705f, 1.0f},
                                      {0.247f, 0.725f, 0.314f, 1.0f}},
                                     {{0.118f, 0.478f, 0.749f, 1.0f},
                                      {0.1843f, 0.6666f, 0.9568f, 1.0f},
                                      {0.180f, 0.545f, 0.902f, 1.0f}},
                                     {{0.376f, 0.165f, 0.478f, 1.0f},
                                      {0.4784314f, 0.2156f, 0.6f, 1.0f},
                                      {0.561f, 0.306f, 0.749f, 1.0f}}};

// Any value outside the three known ones becomes ordinary, which keeps the lookups in the colour
// tables within bounds.
int QualityIndex(core::GoodsQuality quality) {
    const int index = static_cast<int>(quality);
    return index >= 0 && index < 3 ? index : 0;
}

// A plain entry when the row file cannot be read: the parts the code fills.
std::unique_ptr<engine::Node> PlainItem() {
    // The child names are a contract with SetGoodItem, which finds the frame, icon, cover and
    // texts by name. Renaming one here would leave that part unfilled.
    auto item = std::make_unique<engine::Node>("goodItem");
    item->EnsureRect().sizeDelta = {190, 230};
    item->AddComponent<engine::Image>();
    // The action is empty for now; SetGoodItem binds the real one with the entry's position.
    item->AddComponent<engine::Button>().Bind("ClickGoodsItemListener", {});
    engine::Node& frame = item->CreateChild("frame");
    frame.EnsureRect().sizeDelta = {160, 160};
    // The pictures do not take taps themselves, so the button on the root gets them.
    frame.AddComponent<engine::Image>().raycastTarget = false;
    frame.CreateChild("icon").AddComponent<engine::Image>().raycastTarget = false;
    frame.CreateChild("cover").AddComponent<engine::Image>().raycastTarget = false;
    frame.CreateChild("levelText").AddComponent<engine::Text>();
    item->CreateChild("numText").AddComponent<engine::Text>();
    return item;
}

// Hands back the plain entry when the file fails to load, so MakeMissingWidgets can clone the
// result without a further test.
std::unique_ptr<engine::Node> LoadItemTemplate() {
    const std::string path = core::Services().contentDir + "/layout/rows/goodItem.json";
    engine::LayoutResult loaded = engine::LoadLayoutFile(path);
    if (loaded.Ok()) return std::move(loaded.root);
    // A failed load may come without an error object; the path is then logged instead.
    engine::LogWarning(loaded.error ? loaded.error->ToString() : path + ": cannot be loaded");
    return PlainItem();
}

// The frame picture sits on the root, where InitTopEquipmentData sets it by quality, and the
// good's own picture on the child named icon. There is no button: the strip only shows.
std::unique_ptr<engine::Node> StripItem() {
    auto item = std::make_unique<engine::Node>("goodItem");
    item->EnsureRect().sizeDelta = {84, 84};
    auto& frame = item->AddComponent<engine::Image>();
    frame.preserveAspect = true;
    frame.raycastTarget = false;
    engine::Node& icon = item->CreateChild("icon");
    icon.EnsureRect().sizeDelta = {70, 70};
    auto& picture = icon.AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return item;
}

// The main-screen strip when the screen has none: a small plate under the left menu
// (it slides away with the menu), two goods a row.
engine::Node& MakeStrip(engine::Node& leftMenu) {
    engine::Node& strip = leftMenu.CreateChild("topEquipmentContent");
    strip.EnsureRect();
    // Anchored to the menu's lower left corner with the pivot at its own upper left, so the plate
    // hangs 110 units below the menu and grows downwards and to the right when resized.
    strip.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    strip.SetPivot({0.0f, 1.0f});
    strip.SetAnchoredPosition({14.0f, -110.0f});
    // Room for two by two items: 2 * 96 + 12 = 204 each way, where the 12 is a margin of 6 on
    // either side.
    strip.SetSizeDelta({2.0f * kStripStep + 12.0f, 2.0f * kStripStep + 12.0f});
    auto& plate = strip.AddComponent<engine::Image>();
    plate.shape = engine::ImageShape::RoundedRect;
    plate.cornerRadius = 24.0f;
    plate.color = engine::Color{0.043f, 0.153f, 0.251f, 0.72f};
    plate.raycastTarget = false;
    // Starts hidden; CheckTopEquipmentIsHave shows it once a good is equipped.
    strip.SetActive(false);
    return strip;
}

// "num/need": the copies owned against the copies the next level uses up.
std::string ProgressText(const core::GoodsDetails& good) {
    // At the top level no copies are needed, so the count stands alone instead of reading like
    // 5/0. Below it, a level 2 good with 3 copies gives 3/4.
    if (goods::IsTopLevel(good.level)) return std::to_string(good.num);
    return std::to_string(good.num) + "/" + std::to_string(goods::CopiesNeeded(good.level));
}

// A missing node or one without a text is passed over, so the result of a Find can be handed in
// directly. SetImageColour and SetFill work the same way.
void SetTextColour(engine::Node* node, engine::Color colour) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr) text->color = colour;
}

void SetImageColour(engine::Node* node, engine::Color colour) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->color = colour;
}

// Clamped because a good may hold more copies than the next level needs: 10 copies against 4 would
// give 2.5 and is drawn as a full bar.
void SetFill(engine::Node* node, float amount) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) {
        image->fillAmount = amount < 0.0f ? 0.0f : amount > 1.0f ? 1.0f : amount;
    }
}

// Places child i of a horizontal list `step` apart from the left, centred vertically.
void PlaceInRow(engine::Node& item, std::size_t i, float left, float step) {
    item.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    item.SetPivot({0.5f, 0.5f});
    item.SetAnchoredPosition({left + step * static_cast<float>(i), 0.0f});
}

}  // namespace

// --- nodes ----------------------------------------------------------------------------------

void GoodsManager::LookUpNodes() {
    // Nodes are kept as handles and asked for again with Get() at each use, and each user copes
    // with a null. A screen that has only some of these nodes therefore still works.
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    engine::Node& root = scene->Root();
    if (engine::Node* node = root.FindDeep("articleEquipmentContent")) {
        equipmentContent = node->Handle();
    }
    if (engine::Node* node = root.FindDeep("articleBagContent")) bagContent = node->Handle();
    if (engine::Node* node = root.FindDeep("topEquipmentContent")) {
        topEquipmentContent = node->Handle();
    } else if (engine::Node* left = root.FindDeep("uiLeft")) {
        // Made only when the layout has no strip but has the left menu. The new node carries the
        // name looked for above, so a later lookup would find it.
        topEquipmentContent = MakeStrip(*left).Handle();
    }
    if (engine::Node* node = root.FindDeep("upgradeGoodPanel")) upgradeGoodPanel = node->Handle();
    if (engine::Node* panel = upgradeGoodPanel.Get()) {
        // Searched for below the panel rather than the root, so a node of the same name elsewhere
        // in the scene is not bound by mistake.
        if (auto* button = ButtonOfNode(panel->FindDeep("upgradeGood"))) {
            button->Bind("UpgradeGood", [this] { UpgradeGood(); });
        }
        if (auto* button = ButtonOfNode(panel->FindDeep("equipGood"))) {
            button->Bind("EquipmentGood", [this] { EquipmentGood(); });
        }
    }
}

// Accepts null, so a Find result can be passed without a test of its own.
engine::Button* GoodsManager::ButtonOfNode(engine::Node* node) {
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

void GoodsManager::MakeMissingWidgets() {
    const std::vector<core::GoodsDetails>* goods = Goods();
    const std::size_t goodsCount = goods ? goods->size() : 0;
    engine::Node* slots = equipmentContent.Get();
    engine::Node* others = bagContent.Get();
    // With nothing to fill, the row file is not even read.
    if (!slots && !others && !topEquipmentContent) return;
    const std::unique_ptr<engine::Node> item = LoadItemTemplate();
    if (slots) {
        // Only adds: slots already in the layout stay, even when there are more than the setting
        // asks for.
        while (slots->ChildCount() < static_cast<std::size_t>(slotSetting_)) {
            engine::Node& slot = slots->AddChild(engine::Clone(*item));
            // Named after it is added, so the count less one is the child's own index: the first
            // slot in an empty list becomes slot0.
            slot.SetName("slot" + std::to_string(slots->ChildCount() - 1));
        }
        // Centre of the first slot: half a step plus a margin of 8, which is 126. The next centres
        // are at 362, 598 and 834.
        const float left = kItemStep / 2.0f + 8.0f;
        // Places the children that came with the layout too, so old and new slots share one
        // spacing.
        for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
            PlaceInRow(*slots->Child(i), i, left, kItemStep);
        }
        // Four slots give 4 * 236 + 16 = 960, the 16 being the margin of 8 at both ends.
        if (slots->HasRect()) {
            slots->SetSizeDelta({kItemStep * static_cast<float>(slots->ChildCount()) + 16.0f,
                                 slots->SizeDelta().y});
        }
    }
    if (others) {
        // One entry for every good: the list never grows while the scene runs.
        while (others->ChildCount() < goodsCount) {
            // As many entries as goods, not fewer for the equipped ones, since any good can be
            // taken off and return to this list. InitBagData hides the entries it does not need.
            engine::Node& entry = others->AddChild(engine::Clone(*item));
            entry.SetName("good" + std::to_string(others->ChildCount() - 1));
        }
    }
    if (engine::Node* strip = topEquipmentContent.Get()) {
        const std::unique_ptr<engine::Node> small = StripItem();
        // SlotCount counts the slot nodes, so this has to run after the missing slots were added
        // above; otherwise the strip could end up shorter than the slot list.
        while (strip->ChildCount() < static_cast<std::size_t>(SlotCount())) {
            engine::Node& child = strip->AddChild(engine::Clone(*small));
            child.SetName("item" + std::to_string(strip->ChildCount() - 1));
        }
        for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
            engine::Node& child = *strip->Child(i);
            child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child.SetPivot({0.5f, 0.5f});
            // Fills two columns row by row. Item 3 lands in column 1, row 1, with its centre at x
            // = 6 + 96 * 1.5 = 150 and y = -150.
            const float column = static_cast<float>(i % 2);
            const float row = static_cast<float>(i / 2);
            child.SetAnchoredPosition(
                {6.0f + kStripStep * (column + 0.5f), -6.0f - kStripStep * (row + 0.5f)});
        }
    }
}

// --- lists ----------------------------------------------------------------------------------

const std::string& GoodsManager::GetGoodQualityBg(int quality) const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    if (qualitySprites.empty()) return none;
    // The size test covers a list with fewer pictures than qualities, since qualitySprites is
    // public and can be changed from outside.
    if ((quality == 1 || quality == 2) && static_cast<std::size_t>(quality) < qualitySprites.size())
        return qualitySprites[static_cast<std::size_t>(quality)];
    return qualitySprites.front();
}

void GoodsManager::InitTopEquipmentData() {
    engine::Node* strip = topEquipmentContent.Get();
    if (!strip) return;
    // Goes over the children rather than the goods: child i shows equipped good i, and children
    // past the last equipped good are hidden.
    for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
        engine::Node* child = strip->Child(i);
        const core::GoodsDetails* good =
            i < equipmentData.size() ? Good(equipmentData[i]) : nullptr;
        child->SetActive(good != nullptr);
        if (!good) continue;
        const int quality = QualityIndex(good->quality);
        SetSprite(child, Element(goodQualitySprites, quality));
        SetSprite(child->Find("icon"), GoodSprite(good->picIndex));
    }
    // The plate fits the goods shown: two a row.
    const std::size_t shown = std::min(equipmentData.size(), strip->ChildCount());
    // With nothing equipped the size is left as it was, because the strip is hidden below anyway.
    if (shown > 0 && strip->HasRect()) {
        const float columns = shown > 1 ? 2.0f : 1.0f;
        // Rounds up: one good gives a plate of 108 by 108, two give 204 by 108, three or four give
        // 204 by 204.
        const float rows = static_cast<float>((shown + 1) / 2);
        strip->SetSizeDelta({columns * kStripStep + 12.0f, rows * kStripStep + 12.0f});
    }
    // Has to follow the loop, since it decides by the active flags set there.
    CheckTopEquipmentIsHave(strip);
}

void GoodsManager::CheckTopEquipmentIsHave(engine::Node* content) {
    if (!content) return;
    bool any = false;
    // Asks for each child's own flag, not whether it can be seen. Under a hidden strip no child
    // can be seen, so a test of visibility would keep the strip hidden for good.
    for (const auto& child : content->Children()) any = any || child->IsActiveSelf();
    content->SetActive(any);
}

// Fills one entry for both the slots and the list of other goods. goodIndex points into the
// model's goods list, while position points into equipmentData or bagData and is what a tap hands
// back. An index without a good, such as -1, gives the empty look.
void GoodsManager::SetGoodItem(engine::Node& item, int goodIndex, int position, bool isEquipment) {
    const core::GoodsDetails* good = Good(goodIndex);
    engine::Node* frame = item.Find("frame");
    SetActive(frame, good != nullptr);
    SetActive(item.Find("numText"), good != nullptr);
    SetActive(item.Find("empty"), good == nullptr);
    auto* button = ButtonOfNode(&item);
    // The text under which the tap is bound, for example ClickGoodsItemListener(2, true) for the
    // third slot.
    const std::string operation = "ClickGoodsItemListener(" + std::to_string(position) + ", " +
                                  (isEquipment ? "true" : "false") + ")";
    if (button) {
        // A new binding replaces the last one: a slot shows another good after a change.
        button->Bind(operation, [this, position, isEquipment] {
            ClickGoodsItemListener(position, isEquipment);
        });
        // An empty slot keeps its binding but does not answer to taps.
        button->interactable = good != nullptr;
    }
    // Comes after the button is set, so a slot that has just been emptied is switched off too and
    // does not keep its last good's state.
    if (!good) return;
    SetSprite(frame, GetGoodQualityBg(static_cast<int>(good->quality)));
    SetSprite(frame ? frame->Find("icon") : nullptr, GoodSprite(good->picIndex));
    // Not owned yet: covered, but still there to look at.
    SetActive(frame ? frame->Find("cover") : nullptr, good->level == 0 && good->num == 0);
    SetText(frame ? frame->Find("levelText") : nullptr,
            core::FormatText(calls::Texts().levelBadge, {std::to_string(good->level)}));
    SetText(item.Find("numText"), ProgressText(*good));
}

void GoodsManager::InitEquipmentData() {
    engine::Node* slots = equipmentContent.Get();
    if (!slots) return;
    for (std::size_t i = 0; i < slots->ChildCount(); ++i) {
        // Goods fill the slots from the left with no gaps, so taking one off moves those after it
        // one slot along. The slots left over get -1 and are drawn empty.
        const int goodIndex = i < equipmentData.size() ? equipmentData[i] : -1;
        SetGoodItem(*slots->Child(i), goodIndex, static_cast<int>(i), true);
    }
    // The empty message over the slots while nothing is equipped.
    if (engine::Node* page = slots->Parent() ? slots->Parent()->Parent() : nullptr) {
        SetActive(page->Find("noEquipmentText"), equipmentData.empty());
    }
}

void GoodsManager::InitBagData() {
    engine::Node* others = bagContent.Get();
    if (!others) return;
    // The width can still be zero before the node has a size; 1000 stands in then.
    const float width = others->Size().x > 0.0f ? others->Size().x : 1000.0f;
    // Centres the four columns: at a width of 1000 there are 28 units free on each side, and the
    // first centre is at 28 + 118 = 146.
    const float left = (width - kItemStep * kColumns) / 2.0f + kItemStep / 2.0f;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < others->ChildCount(); ++i) {
        engine::Node& entry = *others->Child(i);
        // The first entries in order show the goods; the spare ones are only hidden, ready for a
        // good that is taken off later.
        const bool used = i < bagData.size();
        entry.SetActive(used);
        if (!used) continue;
        SetGoodItem(entry, bagData[i], static_cast<int>(i), false);
        entry.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        entry.SetPivot({0.5f, 1.0f});
        const float column = static_cast<float>(i % kColumns);
        const float row = static_cast<float>(i / kColumns);
        // Entry 5 is in column 1, row 1. At a width of 1000 its centre is at x = 146 + 236 = 382
        // and its top at y = -16 - 250 = -266.
        entry.SetAnchoredPosition({left + column * kItemStep, -16.0f - row * kRowStep});
        ++shown;
    }
    // Rounds up to whole rows: 5 entries make 2 rows and a height of 524, none make a height of
    // 24. The width is kept, since the columns were laid out from it.
    const float rows = static_cast<float>((shown + kColumns - 1) / kColumns);
    if (others->HasRect()) others->SetSizeDelta({others->SizeDelta().x, rows * kRowStep + 24.0f});
}

// --- good panel -----------------------------------------------------------------------------

void GoodsManager::ClickGoodsItemListener(int position, bool isEquipment) {
    const std::vector<int>& list = isEquipment ? equipmentData : bagData;
    // SetGoodUpgradeData tests this too, but without the test here an invalid position would still
    // open the panel, showing whatever good it held before.
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return;
    // The panel is filled before it is shown, so the former good does not appear in it.
    SetGoodUpgradeData(upgradeGoodPanel.Get(), position, isEquipment);
    if (ui::UiManager* ui = game_.Find<ui::UiManager>()) ui->ShowUpgradeGoodPanel();
}

void GoodsManager::SetGoodUpgradeData(engine::Node* panel, int position, bool isEquipment) {
    const std::vector<int>& list = isEquipment ? equipmentData : bagData;
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return;
    // Turns the position into an index of the goods list, which stays right when InitData rebuilds
    // both lists. It is set even without a panel, so the upgrade and equip operations work from a
    // script with no screen.
    chooseGood = list[static_cast<std::size_t>(position)];
    const core::GoodsDetails* good = Good(chooseGood);
    if (!good) return;
    InitGoodUpgradeData(panel, *good);
    // The looks depend on the quality alone, which an upgrade does not change. That is why
    // RefreshGoodDetailsData refills the texts without repeating this.
    SetQualityImage(panel ? panel->Find("content") : nullptr, good->quality);
}

// Draws the good it is given, whatever chooseGood says, and changes nothing in the model. It runs
// on a tap, after an upgrade and on a change of language. Without a panel or its body it does
// nothing.
void GoodsManager::InitGoodUpgradeData(engine::Node* panel, const core::GoodsDetails& good) {
    engine::Node* body = panel ? panel->FindDeep("body") : nullptr;
    if (!body) return;
    const core::LanguageData& texts = calls::Texts();
    const int diamonds = Diamonds();
    // Names and messages are looked up by the picture index, as the icon is, not by the good's
    // place in the list.
    SetText(body->Find("nameText"), Element(texts.goodsName, good.picIndex));
    SetText(body->Find("message"), Element(texts.goodsMessage, good.picIndex));
    SetSprite(body->Find("iconBg/icon"), GoodSprite(good.picIndex));
    SetText(body->Find("levelText"), LevelText(good.level));
    const bool atTop = goods::IsTopLevel(good.level);
    const int need = goods::CopiesNeeded(good.level);
    // At the top level need is 0, so the test for it also avoids a division by zero. Below it, a
    // level 3 good with 6 copies fills 6 / 8 = 0.75 of the bar.
    SetFill(body->Find("progress/fill"),
            atTop ? 1.0f : static_cast<float>(good.num) / static_cast<float>(need));
    SetText(body->Find("progress/progressText"), ProgressText(good));

    engine::Node* upgrade = body->Find("upgradeGood");
    const int price = goods::UpgradePrice(good.level);
    // The same rule that UpgradeGood applies, so the button and the action agree.
    SetButtonEnabled(upgrade, goods::CanUpgrade(good, diamonds));
    SetText(upgrade ? upgrade->Find("label") : nullptr,
            atTop ? texts.max : texts.upgrade + texts.exclamation);
    SetActive(upgrade ? upgrade->Find("price") : nullptr, !atTop);
    // Skipped at the top level, where the price would be 0 and its node has just been hidden.
    if (!atTop) SetPrice(upgrade ? upgrade->FindDeep("priceText") : nullptr, price, diamonds);

    engine::Node* equip = body->Find("equipGood");
    // An equipped good can be taken off whatever its level; CanEquip only decides about putting
    // one in.
    SetButtonEnabled(equip, good.isEquipment || goods::CanEquip(good));
    SetText(equip ? equip->Find("label") : nullptr,
            good.isEquipment ? texts.cancelEquipment : texts.equipped);
    SetGoodSkillData(good, body->Find("skills"));
}

void GoodsManager::SetQualityImage(engine::Node* content, core::GoodsQuality quality) {
    engine::Node* body = content ? content->Find("body") : nullptr;
    if (!body) return;
    const int index = QualityIndex(quality);
    SetTextColour(body->Find("nameText"), kTitleColours[index]);
    SetSprite(body->Find("iconBg"), Element(qualitySprites, index));
    const QualityLook& look = kQualityLooks[index];
    SetImageColour(body->Find("levelBg"), look.levelBg);
    SetImageColour(body->Find("progress/fill"), look.bar);
    // Colours only the child named face of each button, not the label or the price.
    SetImageColour(body->Find("upgradeGood/face"), look.button);
    SetImageColour(body->Find("equipGood/face"), look.button);
}

void GoodsManager::SetGoodSkillData(const core::GoodsDetails& data, engine::Node* content) {
    if (!content) return;
    std::string lines;
    for (std::size_t i = 0; i < data.skills.size(); ++i) {
        const core::SkillData& entry = data.skills[i];
        // The break goes in front of each line but the first, so the text does not end in an empty
        // line.
        lines += (i ? "\n" : "") + core::GetSkillLine(entry.skillType, entry.unit, entry.value,
                                                      data.level, kSkillLineColour);
    }
    // Also set when the good has no skills, which clears the lines of the good shown before.
    SetText(content, std::move(lines));
}

void GoodsManager::RefreshGoodDetailsData(engine::Node* panel,
                                          const core::GoodsDetails& goodsDetails) {
    // UpgradeGood calls this after paying, and the diamonds are read anew in here, so the next
    // price is judged against what is left.
    InitGoodUpgradeData(panel, goodsDetails);
    InitData();
    // Comes last, so the card flips over a panel that already shows the new level.
    if (ui::UiManager* ui = game_.Find<ui::UiManager>()) ui->PlayUpgradeGoodAnimation();
}

// --- texts ----------------------------------------------------------------------------------

void GoodsManager::RefreshGoodsLanguageText() {
    const core::LanguageData& texts = calls::Texts();
    if (engine::Node* slots = equipmentContent.Get()) {
        // Climbs to the same page as InitEquipmentData does, where the title and the empty message
        // are.
        if (engine::Node* page = slots->Parent() ? slots->Parent()->Parent() : nullptr) {
            SetText(page->Find("equipmentTitle"), texts.equipment);
            SetText(page->Find("noEquipmentText/text"), texts.noEquipment);
        }
    }
    if (ui::UiManager* ui = game_.Find<ui::UiManager>()) {
        if (engine::Node* mask = ui->Find("upgradeGoodMask")) {
            // An empty text in the table leaves the message of the layout in place.
            if (!texts.equipmentFull.empty()) SetText(mask->Find("message"), texts.equipmentFull);
        }
    }
    // An open panel follows the new language at once.
    if (const core::GoodsDetails* good = Good(chooseGood)) {
        // Not reached until a good has been chosen, since Good gives nullptr for -1. The quality
        // colours do not depend on the language and stay as they are.
        InitGoodUpgradeData(upgradeGoodPanel.Get(), *good);
    }
}

}  // namespace progression
