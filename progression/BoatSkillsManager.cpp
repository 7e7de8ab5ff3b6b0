// BoatSkillsManager. Sections, in order:
//   helpers            row texts, button colours, icons, the plain row of a missing template
//   life               wake and start, the rows made from their template
//   the rows           filling the skill rows and the boat row, prices shown and paid
//   purchases          a boat level, a skill, the quick upgrade, their buttons, the reset
//   texts and script   the language refresh and the operations scripts call
#include "progression/BoatSkillsManager.h"

#include <algorithm>
#include <cstdio>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/base/SkillTexts.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/money/GoldNum.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tween/TweenRunner.h"
#include "progression/BonusSums.h"
#include "progression/Calls.h"
#include "progression/RowStack.h"
#include "progression/SeaContent.h"
#include "progression/SkillsUtils.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

// The row bump after a purchase from a row's own button; one at a time.
constexpr int kRowBumpTag = 1996;
constexpr const char* kSkillLineColour = "#FF8200";

using engine::SetText;

// Tolerates a missing row and hands a missing child on to SetText as null, so a layout may leave
// out a text.
void SetChildText(engine::Node* row, std::string_view child, std::string text) {
    SetText(row ? row->Find(child) : nullptr, std::move(text));
}

engine::Button* RowButton(engine::Node* row) {
    engine::Node* node = row ? row->Find("upgradeButton") : nullptr;
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

// A disabled button turns grey so the player sees at once what is out of reach.
const engine::Color kDisabledButtonColour{0.60f, 0.63f, 0.67f, 1.0f};

// Sets the click state and the colour together. The enabled colour is passed in because the node's
// current colour may already be the grey one, and reading it back would make the grey permanent.
void SetButtonEnabled(engine::Node* node, bool enabled, const engine::Color& enabledColour) {
    if (!node) return;
    if (auto* button = node->GetComponent<engine::Button>()) button->interactable = enabled;
    if (auto* image = node->GetComponent<engine::Image>()) {
        image->color = enabled ? enabledColour : kDisabledButtonColour;
    }
}

engine::Color ButtonColour(const engine::Node* node) {
    const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image ? image->color : engine::Color::White();
}

// The price text is a child of the button, not of the row, so a row without an upgradeButton shows
// no price either.
void SetRowButton(engine::Node* row, bool enabled, std::string text,
                  const engine::Color& enabledColour) {
    engine::Node* button = row ? row->Find("upgradeButton") : nullptr;
    SetButtonEnabled(button, enabled, enabledColour);
    SetText(button ? button->Find("priceText") : nullptr, std::move(text));
}

// Rows are copies of their template, so a button's enabled colour is the template's.
engine::Color TemplateButtonColour(const std::unique_ptr<engine::Node>& row) {
    return ButtonColour(row ? row->Find("upgradeButton") : nullptr);
}

// The picture of a skill row, by what the skill improves.
std::string SkillIcon(core::SkillType type) {
    // Indexed by the numeric value of SkillType, so the order of the entries must follow the enum.
    // Several kinds share a picture.
    static constexpr int kPictureOfKind[] = {8,  1,  2,  2, 5,  3, 6,  14, 4, 6, 6, 7,  9, 9,
                                             15, 11, 14, 3, 12, 4, 13, 14, 8, 2, 6, 13, 15};
    // The unsigned conversion turns a negative value into a huge one, so a single comparison
    // covers both ends. Value 0 gives "vip/skill_08", and anything past the table gives
    // "vip/skill_01".
    const auto kind = static_cast<std::size_t>(type);
    const int picture = kind < std::size(kPictureOfKind) ? kPictureOfKind[kind] : 1;
    char name[32];
    std::snprintf(name, sizeof name, "vip/skill_%02d", picture);
    return name;
}

// The fallback is a static string, so the returned reference is valid even when the index lies
// outside the list, for example when there are more skills than names in the language data.
const std::string& Element(const std::vector<std::string>& list, std::size_t index) {
    static const std::string empty;
    return index < list.size() ? list[index] : empty;
}

// The next level's listed price, or nullptr at the top level or when the content
// lacks the entry (treated as the top level, never read past the list).
const core::Spend* NextSkillSpend(const core::BoatSkill& skill) {
    // The level counts the purchases made, so it is also the index of the next price: level 0
    // reads moneySpend[0]. With maxLevel 10 but only 3 prices listed, the skill stops being for
    // sale at level 3. The pointer goes into the skill's own list.
    if (skill.level < 0 || skill.level >= skill.maxLevel) return nullptr;
    const auto index = static_cast<std::size_t>(skill.level);
    return index < skill.moneySpend.size() ? &skill.moneySpend[index] : nullptr;
}

// A plain row when the template file cannot be read: the parts the code fills.
std::unique_ptr<engine::Node> PlainRow(const char* name, const char* operation) {
    // Child names must match those the fill code looks up. The plain row has no "progress" or
    // "messages" node; the code that fills those skips them when they are absent.
    auto row = std::make_unique<engine::Node>(name);
    row->EnsureRect().sizeDelta = {960, 230};
    for (const char* part : {"title", "levelText", "message"}) {
        row->CreateChild(part).AddComponent<engine::Text>();
    }
    row->CreateChild("icon").AddComponent<engine::Image>();
    engine::Node& button = row->CreateChild("upgradeButton");
    button.EnsureRect().sizeDelta = {230, 150};
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().Bind(operation, {});
    button.CreateChild("priceText").AddComponent<engine::Text>();
    return row;
}

// Returns a usable row in either case: a layout that fails to load is logged and replaced by
// PlainRow, so one bad content file does not stop the boat list from working.
std::unique_ptr<engine::Node> LoadRowTemplate(const std::string& file, const char* name,
                                              const char* operation) {
    const std::string path = core::Services().contentDir + "/layout/rows/" + file;
    engine::LayoutResult loaded = engine::LoadLayoutFile(path);
    if (loaded.Ok()) return std::move(loaded.root);
    engine::LogWarning(loaded.error ? loaded.error->ToString() : path + ": cannot be loaded");
    return PlainRow(name, operation);
}

// Searches depth first, testing a node before its children, and returns the first button bound to
// the operation. Looking for the operation instead of a node name lets the layout name the button
// freely.
engine::Node* FindButtonNode(engine::Node& node, std::string_view operation) {
    if (auto* button = node.GetComponent<engine::Button>();
        button && button->Operation() == operation) {
        return &node;
    }
    for (const auto& child : node.Children()) {
        if (engine::Node* found = FindButtonNode(*child, operation)) return found;
    }
    return nullptr;
}

}  // namespace

BoatSkillsManager::BoatSkillsManager(core::Game& game) : core::Manager(game) {
    // The bonus interface is provided in the constructor, ahead of Awake, so it can already be
    // found when managers begin to wake.
    game_.Provide<core::BonusFace>(SkillsUtils::Face());
}

BoatSkillsManager::~BoatSkillsManager() = default;

core::BoatData& BoatSkillsManager::Boat() const {
    return game_.Get<core::GameManager>().gameData.boatData;
}

const core::Money& BoatSkillsManager::CurrentMoney() const {
    return game_.Get<core::GameManager>().Money();
}

void BoatSkillsManager::Awake() {
    // The refresh runs at a fixed place among the subscribers of the money event. UiManager is
    // looked up once here, while the list node is resolved through its handle at each event, so a
    // destroyed list is not touched.
    moneySubscription_ = game_.Events().moneyChanged.Subscribe(
        core::SubscriberOrder::BoatRows,
        [this, &ui = game_.Get<ui::UiManager>()](const core::Money&, std::string_view) {
            RefreshSkillMoney(ui.shipsContent.Get(), false);
        });
    languageSubscription_ = game_.Events().languageChanged.Subscribe(
        core::SubscriberOrder::BoatSkills, [this] { RefreshBoatSkillsLanguageText(); });
    skillRowTemplate_ = LoadRowTemplate("boatSkillRow.json", "boatSkillRow", "UpgradeBoatSkill");
    boatRowTemplate_ = LoadRowTemplate("boatRow.json", "boatRow", "UpgradeBoat");

    // Icons are parallel to boatSkills, one per skill in the same order, chosen by the skill's
    // first entry. A skill without entries still takes a place, or all later icons would shift by
    // one. Clearing first keeps a second Awake from doubling the list.
    skillsIcons.clear();
    for (const core::BoatSkill& skill : Boat().boatSkills) {
        skillsIcons.emplace_back(SkillIcon(skill.skill.empty() ? core::SkillType::FishValue
                                                               : skill.skill.front().skillType));
    }
    // The boat's picture must stay last: RefreshSkillMoney takes the final element as the icon
    // when a boat level can be bought.
    skillsIcons.emplace_back("boat/boat_01");

    // Without a scene the nodes are skipped and the operations are still registered, so the model
    // can be driven by scripts alone.
    if (game_.Context().scene) {
        engine::Node& root = game_.Scene().Root();
        if (engine::Node* list = root.FindDeep("shipsContent")) {
            shipsContent = list->Handle();
        } else {
            engine::LogInfo(
                "BoatSkillsManager: no shipsContent in the scene; the boat list is not drawn");
        }
        quickUpgrade.Attach(FindButtonNode(root, "QuickUpgradeSkill"));
        if (auto* button = quickUpgrade.Button()
                               ? quickUpgrade.Button()->GetComponent<engine::Button>()
                               : nullptr) {
            // The handler decides at the time of the click between a boat level and a skill, so
            // the button need not be bound again when the offer changes.
            button->SetHandler([this] { QuickUpgradeSkillFromButton(); });
            button->repeatWhileHeld = true;
        }
    }
    RegisterOperations();
}

void BoatSkillsManager::Start() {
    InitBoatLevelAndSkillsData(ShipsContent());
    RefreshSkillMoney(ShipsContent(), false);
}

// Always returns a row that is active and at scale 1, whatever state the template was saved in.
// The fallback row is bound to an empty operation because InitBoatLevelAndSkillsData binds the
// real one.
std::unique_ptr<engine::Node> BoatSkillsManager::MakeRow(
    const std::unique_ptr<engine::Node>& source, const char* name) const {
    std::unique_ptr<engine::Node> row = source ? engine::Clone(*source) : PlainRow(name, "");
    row->SetActive(true);
    row->SetLocalScale(1.0f);
    return row;
}

// Can be run again at any time: it reuses the rows that exist, adds the missing ones, then fills
// and binds all of them by position. Start, a boat upgrade and the reset share it.
void BoatSkillsManager::InitBoatLevelAndSkillsData(engine::Node* content) {
    if (!content) return;
    core::BoatData& boat = Boat();
    // Each boat level puts two skills on offer, so level 3 means six skill rows plus the boat row.
    // A negative level is treated as zero, which keeps the unsigned conversion from becoming
    // enormous.
    const auto onOffer = static_cast<std::size_t>(std::max(0, 2 * boat.boatLevel));
    // The boat row is the list's last child; a list laid out empty gets one.
    if (content->ChildCount() == 0) {
        content->AddChild(MakeRow(boatRowTemplate_, "boatRow"));
    }
    // Surplus skill rows are hidden, not deleted, so a reset followed by new upgrades can use them
    // again. The last child is the boat row and stays visible.
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        const bool isBoatRow = i + 1 == content->ChildCount();
        content->Child(i)->SetActive(isBoatRow || i < onOffer);
    }
    // New rows go in at the front, which keeps the boat row last. Going from level 1 to level 2
    // grows the list from 3 children to 5.
    while (content->ChildCount() < onOffer + 1) {
        engine::Node& row = content->AddChild(MakeRow(skillRowTemplate_, "boatSkillRow"));
        row.SetAsFirstSibling();
    }
    const engine::NodeHandle list = content->Handle();
    // All skill rows are filled and bound again, not just the new ones, because insertion at the
    // front moved the older rows: what was row 0 may now be row 2 and must sell skill 2.
    for (std::size_t p = 0; p + 1 < content->ChildCount(); ++p) {
        const int position = static_cast<int>(p);
        RefreshSkillDataForPosition(content, position);
        if (engine::Button* button = RowButton(content->Child(p))) {
            // Captures the list's handle instead of its pointer, so a click after the list was
            // destroyed gets null and leaves the list alone.
            button->Bind("UpgradeBoatSkill",
                         [this, list, position] { UpgradeBoatSkill(list.Get(), position, false); });
            button->repeatWhileHeld = true;
        }
    }
    if (engine::Button* button = RowButton(content->Child(content->ChildCount() - 1))) {
        button->Bind("UpgradeBoat", [this] { UpgradeBoatFromButton(); });
        button->repeatWhileHeld = true;
    }
    InitBoatUpgradeData(content);
    // Stacked last, when the number of rows and their visibility are settled.
    StackRows(*content, 20.0f);
}

void BoatSkillsManager::RefreshSkillDataForPosition(engine::Node* content, int position) {
    const core::BoatData& boat = Boat();
    // Valid only for skill rows: the +1 excludes the last child, the boat row. Rows beyond the
    // skills in the model are left as they are, and a null list is accepted so that purchases work
    // without a screen.
    if (!content || position < 0 ||
        static_cast<std::size_t>(position) + 1 >= content->ChildCount() ||
        static_cast<std::size_t>(position) >= boat.boatSkills.size()) {
        return;
    }
    const auto index = static_cast<std::size_t>(position);
    const core::BoatSkill& skill = boat.boatSkills[index];
    engine::Node* row = content->Child(index);

    SetChildText(row, "title", Element(calls::Texts().skillName, index));
    if (engine::Node* bar = row->FindDeep("progress")) {
        if (auto* slider = bar->GetComponent<engine::Slider>()) {
            // The bar shows the share of levels bought: level 3 of 12 gives 0.25. A skill with no
            // levels at all counts as complete, which also avoids dividing by zero.
            slider->SetValue(skill.maxLevel > 0 ? static_cast<float>(skill.level) /
                                                      static_cast<float>(skill.maxLevel)
                                                : 1.0f);
        }
    }
    SetText(row->FindDeep("levelText"),
            core::FormatText(calls::Texts().levelBadge, {std::to_string(skill.level)}));
    if (engine::Node* icon = row->FindDeep("icon")) {
        if (auto* image = icon->GetComponent<engine::Image>())
            image->sprite = Element(skillsIcons, index);
    }
    SetSkillDetails(row->FindDeep("messages"), skill);

    if (const core::Spend* spend = NextSkillSpend(skill)) {
        const bool affordable =
            CurrentMoney() >= core::Money::FromWholeValueUnit(spend->value, spend->unit);
        SetRowButton(row, affordable,
                     "$" + FloatText(spend->value) + core::GetMoneyUnit(spend->unit, "\n"),
                     TemplateButtonColour(skillRowTemplate_));
    } else {
        SetRowButton(row, false, calls::Texts().max, TemplateButtonColour(skillRowTemplate_));
    }
}

void BoatSkillsManager::SetSkillDetails(engine::Node* messages, const core::BoatSkill& skill) {
    // The first line serves as the model for the others, so without one there is nothing to copy.
    if (!messages || messages->ChildCount() == 0) return;
    // One line per entry: lines are copied from the first as needed, spares hidden.
    while (messages->ChildCount() < skill.skill.size()) {
        messages->AddChild(engine::Clone(*messages->Child(0)));
    }
    for (std::size_t i = 0; i < messages->ChildCount(); ++i) {
        engine::Node* line = messages->Child(i);
        const bool used = i < skill.skill.size();
        line->SetActive(used);
        if (!used) continue;
        const core::SkillData& entry = skill.skill[i];
        SetText(line, core::GetSkillLine(entry.skillType, entry.unit, entry.value, skill.level,
                                         kSkillLineColour));
    }
}

core::Money BoatSkillsManager::SkillShownPrice(const core::BoatSkill& skill) {
    const core::Spend* spend = NextSkillSpend(skill);
    if (!spend) return 0;
    return SkillsUtils::GetSkillUpgradeMoney(SkillsUtils::GetFishValue(spend->value, spend->unit));
}

core::Money BoatSkillsManager::SkillPaidPrice(const core::BoatSkill& skill) {
    const core::Spend* spend = NextSkillSpend(skill);
    if (!spend) return 0;
    return SkillsUtils::GetSkillUpgradeMoney(
        core::Money::FromWholeValueUnit(spend->value, spend->unit));
}

std::optional<core::Money> BoatSkillsManager::BoatListedPrice(const core::BoatData& boat) {
    // The boat starts at level 1, so its price index is one lower than its level, unlike that of
    // the skills: level 3 reads moneySpend[2]. No value means not for sale, which a price of 0
    // could not express.
    if (boat.boatLevel < 1 || boat.boatLevel >= boat.boatMaxLevel) return std::nullopt;
    const auto index = static_cast<std::size_t>(boat.boatLevel - 1);
    if (index >= boat.moneySpend.size()) return std::nullopt;
    const core::Spend& spend = boat.moneySpend[index];
    return core::Money::FromWholeValueUnit(spend.value, spend.unit);
}

// Recomputes affordability for all skills on offer and for the boat, updates whatever rows exist,
// and passes the result to the quick-upgrade button. It runs on each money event, which is why row
// nodes and price texts are cached instead of being looked up and formatted anew.
void BoatSkillsManager::RefreshSkillMoney(engine::Node* content, bool isUpgradeSkill) {
    const core::BoatData& boat = Boat();
    const core::Money& money = CurrentMoney();
    int choice = -1;
    int count = 0;
    std::size_t iconIndex = 0;
    int level = 0;

    // Limited by both the boat level and the model: level 4 offers eight skills, but content with
    // only six ends the loop at six.
    const std::size_t onOffer =
        std::min(boat.boatSkills.size(), static_cast<std::size_t>(std::max(0, 2 * boat.boatLevel)));
    // Only decides how many rows can be drawn, leaving out the boat row. With no list it is 0, and
    // the loop below still counts what is affordable, so the quick upgrade works without the
    // screen.
    const std::size_t rows = content && content->ChildCount() > 0 ? content->ChildCount() - 1 : 0;
    for (std::size_t p = 0; p < onOffer; ++p) {
        const core::BoatSkill& skill = boat.boatSkills[p];
        engine::Node* row = p < rows ? content->Child(p) : nullptr;
        // PartsOf may resize its vector, so this pointer is used only within the current pass,
        // before the next call for another row.
        const RowParts* parts = row ? &PartsOf(*row, p) : nullptr;
        if (NextSkillSpend(skill)) {
            const CachedPrice& price = SkillPrice(p, skill);
            const bool affordable = money >= price.price;
            if (parts) {
                SetButtonEnabled(parts->button.Get(), affordable, parts->enabledColour);
                SetText(parts->price.Get(), price.text);
            }
            if (affordable) {
                ++count;
                // The first affordable skill from the top wins; later ones only raise the count.
                if (choice == -1) {
                    choice = static_cast<int>(p);
                    iconIndex = p;
                    level = skill.level;
                }
            }
        } else if (row) {
            SetRowButton(row, false, calls::Texts().max, TemplateButtonColour(skillRowTemplate_));
        }
    }
    // Stored even when a boat level is affordable too, and set to -1 when no skill can be bought,
    // the value QuickUpgradeSkill checks for.
    quickUpgradeSkillPosition = choice;

    const bool boatAffordable = InitBoatUpgradeData(content);
    // The boat takes precedence in what the button shows, but quickUpgradeSkillPosition stays.
    // With skills 1 and 3 and the boat affordable, the count is 3, the icon and level are the
    // boat's, and the stored position is 1.
    if (boatAffordable) {
        ++count;
        iconIndex = skillsIcons.empty() ? 0 : skillsIcons.size() - 1;
        level = boat.boatLevel;
    }
    quickUpgrade.RefreshQuickUpgradeSkillsStates(game_, count, Element(skillsIcons, iconIndex),
                                                 level, isUpgradeSkill, boatAffordable);
}

bool BoatSkillsManager::InitBoatUpgradeData(engine::Node* content) {
    const core::BoatData& boat = Boat();
    const std::optional<core::Money> listed = BoatListedPrice(boat);
    const bool affordable = listed && CurrentMoney() >= *listed;
    // The answer matters even without a list, because RefreshSkillMoney needs it for the
    // quick-upgrade button.
    if (!content || content->ChildCount() == 0) return affordable;

    const std::size_t last = content->ChildCount() - 1;
    engine::Node* row = content->Child(last);
    const RowParts& parts = PartsOf(*row, last);
    const CachedPrice& cached = BoatPrice(boat);
    const core::LanguageData& texts = calls::Texts();
    SetChildText(row, "message", texts.upgradeBoatMessage);
    engine::Node* price = parts.price.Get();
    if (listed) {
        SetChildText(row, "title", cached.title);
        if (price) price->SetActive(true);
        SetText(price, cached.text);
    } else {
        SetChildText(row, "title", texts.fullLevel);
        // At the top level the price is hidden, and the branch above switches it on again, which
        // is needed after a reset brings the boat back to level 1.
        if (price) price->SetActive(false);
    }
    SetButtonEnabled(parts.button.Get(), affordable, parts.enabledColour);
    return affordable;
}

// Finds a row's button and price once and remembers them by position. The reference goes into a
// vector that grows on demand, so it must not be kept across a call with a higher position.
const BoatSkillsManager::RowParts& BoatSkillsManager::PartsOf(engine::Node& row,
                                                              std::size_t position) {
    if (rowParts_.size() <= position) rowParts_.resize(position + 1);
    RowParts& parts = rowParts_[position];
    // Inserting rows at the front puts a different row at the same position. Comparing the stored
    // handle with the row detects that, as well as a destroyed row, and looks the parts up again.
    if (parts.row.Get() != &row) {
        engine::Node* button = row.Find("upgradeButton");
        engine::Node* price = button ? button->Find("priceText") : nullptr;
        // The colour comes from the template the row was copied from, and the last child is the
        // one made from the boat template.
        const bool isBoatRow = row.Parent() && position + 1 == row.Parent()->ChildCount();
        parts = {row.Handle(), button ? button->Handle() : engine::NodeHandle{},
                 price ? price->Handle() : engine::NodeHandle{},
                 TemplateButtonColour(isBoatRow ? boatRowTemplate_ : skillRowTemplate_)};
    }
    return parts;
}

// Returns the price and its text for a skill, recomputed only when something it was built from has
// changed. Like PartsOf, it returns a reference that a call with a higher position can invalidate.
const BoatSkillsManager::CachedPrice& BoatSkillsManager::SkillPrice(std::size_t position,
                                                                    const core::BoatSkill& skill) {
    if (skillPrices_.size() <= position) skillPrices_.resize(position + 1);
    CachedPrice& cached = skillPrices_[position];
    const core::Spend* spend = NextSkillSpend(skill);
    const float reduction = Boat().addition.reduceBoatUpgrade;
    // The level, the reduction and the listed price together form the key. Anything else that
    // comes to influence the price must be added here or must clear the valid flag, or the old
    // text stays on screen.
    if (!cached.valid || cached.level != skill.level || cached.reduction != reduction || !spend ||
        !(cached.spend == *spend)) {
        cached.valid = true;
        cached.level = skill.level;
        cached.reduction = reduction;
        cached.spend = spend ? *spend : core::Spend{};
        cached.price = SkillShownPrice(skill);
        cached.text = core::MoneyText(cached.price);
    }
    return cached;
}

// The boat row's title depends on the language too: a language change drops it
// (RefreshBoatSkillsLanguageText).
const BoatSkillsManager::CachedPrice& BoatSkillsManager::BoatPrice(const core::BoatData& boat) {
    const float reduction = boat.addition.reduceBoatUpgradeCost;
    // Follows the same rule as BoatListedPrice, level minus one. Clamping keeps level 0 from
    // wrapping round, and a missing entry gives an empty Spend to compare with.
    const std::size_t index = static_cast<std::size_t>(std::max(0, boat.boatLevel - 1));
    const core::Spend spend =
        index < boat.moneySpend.size() ? boat.moneySpend[index] : core::Spend{};
    CachedPrice& cached = boatPrice_;
    if (!cached.valid || cached.level != boat.boatLevel || cached.reduction != reduction ||
        !(cached.spend == spend)) {
        const core::LanguageData& texts = calls::Texts();
        cached.valid = true;
        cached.level = boat.boatLevel;
        cached.reduction = reduction;
        cached.spend = spend;
        cached.price = BoatListedPrice(boat) ? SkillsUtils::GetBoatUpgradeMoney() : core::Money(0);
        cached.text = core::MoneyText(cached.price);
        // Names the level being bought, not the present one: at boat level 2 the title says 3.
        cached.title =
            texts.upgradeTo + " " + std::to_string(boat.boatLevel + 1) + " " + texts.levelBoat;
    }
    return cached;
}

void BoatSkillsManager::UpgradeBoat(engine::Node* content) {
    calls::PlayBoatUpgradeSound();
    core::BoatData& boat = Boat();
    // A level without a listed price (the top one, or content cut short) is not for sale.
    if (!BoatListedPrice(boat)) return;
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // Charged before the level goes up, so the amount belongs to the same level that
    // BoatListedPrice was just checked for.
    gameManager.AddMoney(-SkillsUtils::GetBoatUpgradeMoney());
    ++boat.boatLevel;
    // Needs the raised level, since that decides how many skill rows exist. The list must be
    // complete before RefreshSkillMoney below goes over it.
    InitBoatLevelAndSkillsData(content);
    gameManager.UpgradeBoat();
    RefreshSkillMoney(content, true);
    calls::AddMainTaskProgress(game_, core::TaskType::UpgradeBoat, 1);
    // Two kinds of task are served: the call above counts purchases one by one, while this one
    // reports the level reached.
    calls::AddMainTaskProgress(game_, core::TaskType::UpgradeBoatLevel, boat.boatLevel);
    gameManager.SaveGameData();
}

void BoatSkillsManager::UpgradeBoatSkill(engine::Node* content, int position, bool isQuickUpgrade) {
    core::BoatData& boat = Boat();
    // The position may come from a script or a button, so it is checked before use. A negative one
    // is caught first, because the conversion to unsigned would hide it.
    if (position < 0 || static_cast<std::size_t>(position) >= boat.boatSkills.size()) return;
    core::BoatSkill& skill = boat.boatSkills[static_cast<std::size_t>(position)];
    // Past the last listed price there is nothing to buy.
    if (!NextSkillSpend(skill)) return;
    calls::PlaySkillUpgradeSound();
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // Must come before the level increase, because the price is looked up by the current level: a
    // skill at level 2 pays moneySpend[2] and then becomes level 3.
    gameManager.AddMoney(-SkillPaidPrice(skill));
    ++skill.level;
    RefreshSkillDataForPosition(content, position);
    // Adds one level's worth of each entry to the running totals, so no full rebuild is needed
    // after a purchase.
    for (const core::SkillData& entry : skill.skill) gameManager.AddSkillValue(entry, 1, true);
    // Runs after both the level and the bonuses have changed, so the prices, the count and the
    // next quick choice all reflect this purchase.
    RefreshSkillMoney(content, true);
    calls::SetBoatUpgradeTrembling(game_);
    calls::AddMainTaskProgress(game_, core::TaskType::UpgradeBoatSkill, 1);
    calls::AddDailyTaskProgress(game_, core::DailyTaskType::UpgradeSkill, 1);
    gameManager.SaveGameData();
    // The quick upgrade shows a message of its own, so the row moves only for a purchase made on
    // the row.
    if (!isQuickUpgrade) BumpRow(content, position);
}

void BoatSkillsManager::BumpRow(engine::Node* content, int position) {
    // A negative position becomes a huge unsigned number and is rejected by the same comparison as
    // one past the end.
    if (!content || static_cast<std::size_t>(position) >= content->ChildCount()) return;
    engine::Node& row = *content->Child(static_cast<std::size_t>(position));
    engine::TweenRunner* tweens = engine::TweenRunner::Of(row);
    if (!tweens) return;
    // The tag is shared by all rows: a bump still running, on this row or another, is completed
    // and removed before a new one starts. With repeatWhileHeld, purchases can follow faster than
    // the bump lasts.
    tweens->CompleteTag(kRowBumpTag);
    tweens->KillTag(kRowBumpTag);
    // One pass shrinks the row for 0.08 s and brings it back from 0.10 to 0.18 s. The second loop
    // plays it in reverse, so the whole bump takes 0.36 s and ends at full size.
    tweens->CreateSequence()
        .Insert(0,
                tweens->Scale(row, engine::Vec2{0.9f, 0.95f}, 0.08f).SetEase(engine::Ease::Flash))
        .Insert(0.1f, tweens->Scale(row, 1.0f, 0.08f))
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetTag(kRowBumpTag);
}

void BoatSkillsManager::QuickUpgradeSkill(engine::Node* content) {
    if (quickUpgradeSkillPosition == -1) return;
    const core::BoatData& boat = Boat();
    // Copied because the purchase below runs RefreshSkillMoney, which overwrites
    // quickUpgradeSkillPosition with the next choice.
    const int position = quickUpgradeSkillPosition;
    if (static_cast<std::size_t>(position) >= boat.boatSkills.size()) return;
    calls::PlaySkillUpgradeSound();
    std::string text;
    const core::BoatSkill& skill = boat.boatSkills[static_cast<std::size_t>(position)];
    // Only the first entry is named in the message, even when the skill improves several things; a
    // skill without entries gives an empty text.
    if (!skill.skill.empty()) {
        const core::SkillData& first = skill.skill.front();
        text = core::GetSkillsMessage(
            first.skillType, core::GetSkillsValueText(first.unit, first.value), calls::Texts());
    }
    UpgradeBoatSkill(content, position, true);
    quickUpgrade.ShowQuickUpgradeSkillMessage(text);
    calls::HideQuickUpgradeGuide(game_);
}

void BoatSkillsManager::QuickUpgradeSkillFromButton() {
    // Uses the flag as left by the last RefreshSkillMoney, so the button buys the kind of upgrade
    // it is showing.
    if (quickUpgrade.isUpgradeBoat) {
        UpgradeBoatFromButton();
        // The hint may point at a boat level as well as at a skill.
        calls::HideQuickUpgradeGuide(game_);
    } else {
        QuickUpgradeSkill(ShipsContent());
    }
}

void BoatSkillsManager::UpgradeBoatFromButton() {
    calls::PlayBoatUpgradeSound();
    UpgradeBoat(ShipsContent());
}

// Resets levels and rows only; it neither saves nor recomputes the bonus totals. Back at level 1,
// two skill rows and the boat row stay visible and the others are hidden.
void BoatSkillsManager::ClearAllBoatSkill(engine::Node* panel) {
    core::BoatData& boat = Boat();
    boat.boatLevel = 1;
    for (core::BoatSkill& skill : boat.boatSkills) skill.level = 0;
    InitBoatLevelAndSkillsData(panel);
}

void BoatSkillsManager::RefreshBoatSkillsLanguageText() {
    // The caches are cleared before the check for a list, so prices and title are rebuilt later
    // even if no list exists at this moment.
    boatPrice_.valid = false;
    // Also runs after a price reduction was bought: every cached price is recomputed.
    for (CachedPrice& cached : skillPrices_) cached.valid = false;
    engine::Node* content = ShipsContent();
    if (!content) return;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        if (i + 1 == content->ChildCount()) {
            InitBoatUpgradeData(content);
        } else {
            RefreshSkillDataForPosition(content, static_cast<int>(i));
        }
    }
}

void BoatSkillsManager::StatisticsBoatSkillsData() {
    SumBoatSkills(game_.Get<core::GameManager>());
}

void BoatSkillsManager::RegisterOperations() {
    // The operations look the list up when they are called, not now, so they can be registered
    // before it exists. The names are what scripts call, so renaming one breaks those scripts.
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("BoatSkillsManager.UpgradeBoat", [this] { UpgradeBoat(ShipsContent()); });
    ops.Add("BoatSkillsManager.UpgradeBoatSkill",
            [this](int position) { UpgradeBoatSkill(ShipsContent(), position, false); });
    ops.Add("BoatSkillsManager.QuickUpgradeSkill", [this] { QuickUpgradeSkill(ShipsContent()); });
    ops.Add("BoatSkillsManager.RefreshSkillMoney",
            [this](bool isUpgradeSkill) { RefreshSkillMoney(ShipsContent(), isUpgradeSkill); });
    ops.Add("BoatSkillsManager.ClearAllBoatSkill", [this] { ClearAllBoatSkill(ShipsContent()); });
    ops.Add("BoatSkillsManager.RefreshBoatSkillsLanguageText",
            [this] { RefreshBoatSkillsLanguageText(); });
    ops.Add("BoatSkillsManager.InitBoatUpgradeData",
            [this] { return InitBoatUpgradeData(ShipsContent()); });
    ops.Add("BoatSkillsManager.GetQuickUpgradeSkillPosition",
            [this] { return quickUpgradeSkillPosition; });
    ops.Add("BoatSkillsManager.GetQuickUpgradeCount", [this] { return quickUpgrade.badgeCount; });
    ops.Add("BoatSkillsManager.IsUpgradeBoat", [this] { return quickUpgrade.isUpgradeBoat; });
    // The quick-upgrade button's operations, unless the main screen registered its own.
    if (!ops.Has("UiManager.QuickUpgradeSkill")) {
        ops.Add("UiManager.QuickUpgradeSkill", [this] { QuickUpgradeSkillFromButton(); });
    }
    // Each name is tested separately, so a main screen that registered only some of them keeps its
    // own and gets the rest from here. This depends on its registration having run first.
    if (!ops.Has("UiManager.UpgradeBoat")) {
        ops.Add("UiManager.UpgradeBoat", [this] { UpgradeBoatFromButton(); });
    }
    if (!ops.Has("UiManager.QuickUpgradeSkillCallBack")) {
        ops.Add("UiManager.QuickUpgradeSkillCallBack",
                [this] { quickUpgrade.QuickUpgradeSkillCallBack(); });
    }
}

}  // namespace progression
