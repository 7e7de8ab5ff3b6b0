// The crew's screens: the crew list with its hire card, the shop's hire card, the
// small icons of the hires, the offer dialog, the details panel and the unlock card.
// UiManager shows and hides the panels; everything they read is written here.
//
// Sections: life · the crew list · the offer dialog · details panel and unlock card.
#include <algorithm>
#include <cstdio>

#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/SkillTexts.h"
#include "core/faces/CrewFishersFace.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenRunner.h"
#include "progression/BoatMemberManager.h"
#include "progression/Calls.h"
#include "progression/MemberWidgets.h"
#include "ui/UiManager.h"

namespace progression {

using namespace member_widgets;

namespace {

// Builds the crew's cards, icons and dialogs from the member data and keeps their texts, prices
// and buttons in step with level, diamonds and language. Awake prepares templates, sprite names,
// node handles and subscriptions; Start then fills the lists, which depend on all of these. In the
// crew list child 0 is the hire card and member i sits at child i + 1, a rule the refresh methods
// share. The dialogs are filled first and shown afterwards through UiManager, and the member they
// are about is kept in chooseMemberPosition.
constexpr const char* kSkillLineColour = "#3cc908";
constexpr const char* kLockedLevelColour = "#43AE0A";
// The card bump after a level bought from the card, and the details panel's bump: one
// at a time each.
constexpr int kBumpTag = 1;

// Sprite names count from one with two digits while members count from zero: index 0 with "_small"
// gives "crew/member_01_small", index 11 with no suffix gives "crew/member_12".
std::string MemberSprite(std::size_t index, const char* suffix) {
    char name[48];
    std::snprintf(name, sizeof name, "crew/member_%02zu%s", index + 1, suffix);
    return name;
}

// A plain card when the template file cannot be read: the parts the code fills.
std::unique_ptr<engine::Node> PlainCard(const char* name, const char* operation) {
    // The child names must match those the refresh methods look up, such as "upgradeButton",
    // "priceText" and "levelText", or the plain card would stay blank.
    auto card = std::make_unique<engine::Node>(name);
    card->EnsureRect().sizeDelta = {960, 230};
    card->CreateChild("title").AddComponent<engine::Text>();
    card->CreateChild("message").AddComponent<engine::Text>();
    engine::Node& iconBg = card->CreateChild("iconBg");
    iconBg.CreateChild("icon").AddComponent<engine::Image>();
    iconBg.CreateChild("levelText").AddComponent<engine::Text>();
    card->CreateChild("messages").CreateChild("line0").AddComponent<engine::Text>();
    engine::Node& button = card->CreateChild("upgradeButton");
    button.EnsureRect().sizeDelta = {230, 150};
    button.AddComponent<engine::Image>();
    // The handler is left empty here because the template itself is not meant to be pressed;
    // InitBoatMemberData and BindCard bind a real one on each clone they make.
    button.AddComponent<engine::Button>().Bind(operation, {});
    button.CreateChild("price").CreateChild("priceText").AddComponent<engine::Text>();
    return card;
}

std::unique_ptr<engine::Node> LoadCardTemplate(const std::string& file, const char* name,
                                               const char* operation) {
    // A layout that fails to load costs a warning and the plain card, not the whole list.
    // InitBoatMemberData dereferences both templates without a test, so a node has to come back
    // from here either way.
    const std::string path = core::Services().contentDir + "/layout/rows/" + file;
    engine::LayoutResult loaded = engine::LoadLayoutFile(path);
    if (loaded.Ok()) return std::move(loaded.root);
    engine::LogWarning(loaded.error ? loaded.error->ToString() : path + ": cannot be loaded");
    return PlainCard(name, operation);
}

// Accepts null so that the result of a Find can be passed straight in; callers test only the
// button they get back.
engine::Button* ButtonOf(engine::Node* node) {
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

engine::TweenRunner* TweensOf(const engine::Node* node) {
    return node ? engine::TweenRunner::Of(*node) : nullptr;
}

// Share of the way to the top level, held between 0 and 1: level 3 of 12 gives 0.25. A member with
// a maxLevel of zero counts as complete, which also avoids dividing by zero.
float Progress(const core::MemberData& data) {
    return data.maxLevel > 0
               ? std::clamp(static_cast<float>(data.level) / static_cast<float>(data.maxLevel),
                            0.0f, 1.0f)
               : 1.0f;
}

}  // namespace

// --- life -----------------------------------------------------------------------------------

engine::Node* BoatMemberManager::Panel(const char* name) const {
    // Without a scene there is no panel to give, so callers must accept null. UiManager is asked
    // first, and the search through the whole scene tree runs only when it does not know the name.
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return nullptr;
    if (engine::Node* panel = game_.Get<ui::UiManager>().Find(name)) return panel;
    return scene->Root().FindDeep(name);
}

void BoatMemberManager::Awake() {
    // A change in diamonds can alter what is affordable on the hire cards, the member cards and an
    // open offer, so both refreshes run. The subscriptions are kept in members of this manager,
    // since the handlers capture it.
    diamondsSubscription_ =
        game_.Events().diamondsChanged.Subscribe(core::SubscriberOrder::Crew, [this](int) {
            RefreshRandomUnlockMemberData();
            RefreshMemberDiamondsColor();
        });
    languageSubscription_ = game_.Events().languageChanged.Subscribe(
        core::SubscriberOrder::Crew, [this] { RefreshBoatMemberLanguageText(); });
    cardTemplate_ = LoadCardTemplate("memberCard.json", "memberCard", "MemberUpgradeClickListener");
    hireCardTemplate_ =
        LoadCardTemplate("memberHireCard.json", "memberHireCard", "RandomUnlockMember");
    memberIconSprites.clear();
    memberIconSprites2.clear();
    // Both lists run parallel to memberData: entry i is the large or the small icon of member i.
    // They must be filled before Start, which reads them for the cards, the hired icons and the
    // fishers.
    for (std::size_t i = 0; i < Members().memberData.size(); ++i) {
        memberIconSprites.push_back(MemberSprite(i, ""));
        memberIconSprites2.push_back(MemberSprite(i, "_small"));
    }
    if (engine::Scene* scene = game_.Context().scene) {
        // Nodes are kept as handles, and each later use fetches the node again and tests it for
        // null. A scene that lacks one of these lists simply leaves that part undrawn.
        engine::Node& root = scene->Root();
        if (engine::Node* list = root.FindDeep("crewContent")) memberContent = list->Handle();
        if (engine::Node* list = root.FindDeep("memberListContent")) {
            memberListContent = list->Handle();
        }
        if (engine::Node* card = root.FindDeep("shopUnlockMember")) {
            shopUnlockMember = card->Handle();
            if (engine::Button* button = ButtonOf(card->Find("upgradeButton"))) {
                // The shop's hire card is part of the scene and is bound here; the crew list's
                // hire card is bound when InitBoatMemberData clones it.
                button->Bind("RandomUnlockMember", [this] { RandomUnlockMember(); });
            }
        }
    }
    RegisterOperations();
}

void BoatMemberManager::Start() {
    // Has to come first: it creates the hire card at child 0, whose icon the loop below looks for.
    InitBoatMemberData();
    // The hire cards' icons shake for good.
    for (engine::Node* card :
         {memberContent && memberContent->ChildCount() > 0 ? memberContent->Child(0) : nullptr,
          shopUnlockMember.Get()}) {
        engine::Node* icon = card ? card->FindDeep("icon") : nullptr;
        if (engine::TweenRunner* tweens = TweensOf(icon)) {
            tweens->ShakeRotation(*icon, 0.3f, 25.0f, 8, 180.0f, false)
                .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo)
                .SetLink(*icon);
        }
    }
    InitBoatMemberLeftListData();
    InitLanguageText();
    game_.Get<core::CrewFishersFace>().RefreshCrewFishers(Members().buyMemberIndex,
                                                          memberIconSprites2);
}

// --- the crew list --------------------------------------------------------------------------

void BoatMemberManager::InitBoatMemberData() {
    // Runs before the test for the list so that the shop's hire card is filled even in a scene
    // without a crew list.
    RefreshRandomUnlockMemberData();
    engine::Node* content = memberContent.Get();
    if (!content) return;
    if (content->ChildCount() == 0) {
        engine::Node& hire = content->AddChild(engine::Clone(*hireCardTemplate_));
        hire.SetActive(true);
        if (engine::Button* button = ButtonOf(hire.Find("upgradeButton"))) {
            button->Bind("RandomUnlockMember", [this] { RandomUnlockMember(); });
        }
    }
    const std::size_t count = Members().memberData.size();
    // Adds only the cards that are missing, so a repeated call adds none. With three members and
    // just the hire card present, the child count is 1 and the first index is 0, named "member1";
    // the loop stops at four children.
    while (content->ChildCount() < count + 1) {
        const int index = static_cast<int>(content->ChildCount()) - 1;
        engine::Node& card = content->AddChild(engine::Clone(*cardTemplate_));
        card.SetName("member" + std::to_string(index + 1));
        card.SetActive(true);
        BindCard(card, index);
    }
    for (std::size_t i = 0; i < count; ++i) RefreshMemberDataForPosition(static_cast<int>(i));
    // Repeated because the list's hire card may not have existed at the first call.
    RefreshRandomUnlockMemberData();
    // Must follow the creation of the cards, since positions and the list's height come from the
    // children present now.
    LayOutCards();
}

void BoatMemberManager::BindCard(engine::Node& card, int memberIndex) {
    if (engine::Button* button = ButtonOf(card.Find("upgradeButton"))) {
        // The member's index is captured by value, so the button keeps meaning the same member
        // whatever the loop variable in the caller does next.
        button->Bind("MemberUpgradeClickListener",
                     [this, memberIndex] { MemberUpgradeClickListener(memberIndex); });
        // Holding the button down repeats the press, so several levels can be bought in one go.
        button->repeatWhileHeld = true;
    }
}

void BoatMemberManager::LayOutCards() {
    engine::Node* content = memberContent.Get();
    if (!content) return;
    // Cards stack from the top with a gap; the list is as tall as they are, so its
    // scroll view reaches the last card.
    constexpr float kGap = 20.0f;
    // Positions grow downwards from the top edge, hence the negative values. Two cards 230 high
    // land at -20 and -270, and y ends at -520, which gives a list height of 520 with a gap above,
    // between and below them.
    float y = -kGap;
    for (const auto& card : content->Children()) {
        // Hidden cards take up no room, so those that follow close the gap.
        if (!card->IsActiveSelf() || !card->HasRect()) continue;
        card->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        card->SetPivot({0.5f, 1.0f});
        card->SetAnchoredPosition({0.0f, y});
        y -= card->SizeDelta().y + kGap;
    }
    if (content->HasRect()) content->SetSizeDelta({content->SizeDelta().x, -y});
}

// Writes one member's card for one of three states: not yet unlocked, unlocked but not hired, and
// hired. Nothing happens if the member or its card does not exist, for instance before the cards
// have been created.
void BoatMemberManager::RefreshMemberDataForPosition(int position) {
    engine::Node* content = memberContent.Get();
    const core::MemberData* member = MemberAt(position);
    if (!content || !member || static_cast<std::size_t>(position) + 1 >= content->ChildCount()) {
        return;
    }
    engine::Node* card = content->Child(static_cast<std::size_t>(position) + 1);
    engine::Node* locked = card->Find("lockedFace");
    SetActive(locked, !member->unlock);
    SetText(card->FindDeep("levelText"), LevelText(member->level));
    // A locked card shows only its level and the condition for opening it; the early return leaves
    // icon, title, skills and progress as they were. A deepWaterLevel of 3 becomes
    // "<color=#43AE0A>3</color>" and is set into the translated sentence.
    if (!member->unlock) {
        // The deep-water level that opens the member, in the player's language.
        const std::string level = "<color=" + std::string(kLockedLevelColour) + ">" +
                                  std::to_string(member->deepWaterLevel) + "</color>";
        SetText(card->FindDeep("lockedText"),
                core::FormatText(calls::Texts().deepWaterUnlock, {level}));
        SetActive(card->Find("upgradeButton"), false);
        return;
    }
    const core::LanguageData& texts = calls::Texts();
    SetSprite(card->FindDeep("icon"), Element(memberIconSprites, position));
    SetText(card->Find("title"), Element(texts.membersName, position));
    SetProgress(card->Find("progress"), Progress(*member));
    InitMemberSkillsData(card->Find("messages"), *member);
    // Unlocked is not the same as hired: until isHave is set, the member stays under the cover
    // with a lock mark and has no upgrade button.
    SetActive(card->FindDeep("lockMark"), !member->isHave);
    SetActive(card->FindDeep("cover"), !member->isHave);

    engine::Node* button = card->Find("upgradeButton");
    SetActive(button, member->isHave);
    const int price = UpgradePrice(*member);
    const bool atTop = member->level >= member->maxLevel;
    // The price and the maximum mark share the button, and exactly one of them is switched on.
    SetActive(button ? button->Find("price") : nullptr, !atTop);
    SetActive(button ? button->Find("maxMark") : nullptr, atTop);
    SetText(button ? button->Find("maxMark") : nullptr, texts.max);
    // A negative price means that no upgrade can be bought, so it is never printed and the button
    // goes dead. Otherwise having exactly the price is enough: 50 diamonds enable a button that
    // costs 50.
    if (price >= 0) {
        SetPrice(button ? button->FindDeep("priceText") : nullptr, price, Diamonds());
        SetButtonEnabled(button, Diamonds() >= price);
    } else {
        SetButtonEnabled(button, false);
    }
}

// The light refresh for a change in diamonds: it touches price and button state only, and leaves
// texts, icons and skill lines alone.
void BoatMemberManager::RefreshMemberDiamondsColor() {
    // Diamonds that arrive while an offer is open may bring it within reach.
    if (offerOpen_) RefreshOfferPrice(Panel("getNewMemberPanel"));
    engine::Node* content = memberContent.Get();
    if (!content) return;
    const int diamonds = Diamonds();
    const auto& members = Members().memberData;
    // The second bound covers a list whose cards have not all been created yet; i + 1 skips the
    // hire card.
    for (std::size_t i = 0; i < members.size() && i + 1 < content->ChildCount(); ++i) {
        const int price = UpgradePrice(members[i]);
        // Such a card has no price to colour, and its button keeps the state given by
        // RefreshMemberDataForPosition.
        if (price < 0) continue;
        engine::Node* button = content->Child(i + 1)->Find("upgradeButton");
        SetPrice(button ? button->FindDeep("priceText") : nullptr, price, diamonds);
        SetButtonEnabled(button, diamonds >= price);
    }
}

// Brings both hire cards, the one heading the crew list and the one in the shop, to the same
// state, so they cannot disagree about the price.
void BoatMemberManager::RefreshRandomUnlockMemberData() {
    engine::Node* content = memberContent.Get();
    RefreshHireCard(content && content->ChildCount() > 0 ? content->Child(0) : nullptr);
    RefreshHireCard(shopUnlockMember.Get());
}

void BoatMemberManager::RefreshHireCard(engine::Node* card) {
    if (!card) return;
    const int price = HirePrice();
    // A hire the content gives no price for is not on offer: the card reads as empty.
    const bool onOffer = GetNoMemberUnlock() && price >= 0;
    engine::Node* priceNode = card->FindDeep("price");
    SetActive(priceNode, onOffer);
    SetActive(card->FindDeep("picture"), onOffer);
    SetActive(card->FindDeep("reminder"), !onOffer);
    SetActive(card->FindDeep("shine"), onOffer);
    engine::Node* priceText = card->FindDeep("priceText");
    if (onOffer) {
        SetPrice(priceText, price, Diamonds());
    } else {
        SetText(priceText, "0");
        SetText(card->FindDeep("reminderText"), "0");
    }
}

// Keeps one small icon per hire, in the order of buyMemberIndex. Spare icons are hidden rather
// than removed, so the first child survives as the template even when nobody has been hired.
void BoatMemberManager::InitBoatMemberLeftListData() {
    engine::Node* list = memberListContent.Get();
    if (!list) return;
    const auto& hires = Members().buyMemberIndex;
    // Icons are made from the list's first child (its template) as needed.
    if (list->ChildCount() == 0) {
        engine::Node& item = list->CreateChild("memberItem");
        item.EnsureRect().sizeDelta = {120, 120};
        item.AddComponent<engine::Image>();
        item.AddComponent<engine::Button>().Bind("ClickLeftMemberListener", {});
    }
    while (list->ChildCount() < hires.size()) list->AddChild(engine::Clone(*list->Child(0)));
    for (std::size_t p = 0; p < list->ChildCount(); ++p) {
        engine::Node* item = list->Child(p);
        const bool used = p < hires.size();
        item->SetActive(used);
        if (!used) continue;
        SetSprite(item, Element(memberIconSprites2, hires[p]));
        // The click passes the place in the hire list, not the member's index. If buyMemberIndex
        // holds 4 and 2, the second icon passes 1, and ClickLeftMemberListener turns that into
        // member 2.
        const int position = static_cast<int>(p);
        if (engine::Button* button = ButtonOf(item)) {
            button->Bind("ClickLeftMemberListener",
                         [this, position] { ClickLeftMemberListener(position); });
        }
    }
}

// Rewrites the translated texts of the two hire cards itself and leaves the member cards to
// RefreshMemberDataForPosition, which reads the current language each time. It therefore serves
// both the first fill and a change of language.
void BoatMemberManager::InitLanguageText() {
    const core::LanguageData& texts = calls::Texts();
    engine::Node* content = memberContent.Get();
    for (engine::Node* card : {content && content->ChildCount() > 0 ? content->Child(0) : nullptr,
                               shopUnlockMember.Get()}) {
        if (!card) continue;
        SetText(card->Find("title"), texts.unlock);
        SetText(card->Find("message"), texts.randomMember);
    }
    const std::size_t count = Members().memberData.size();
    for (std::size_t i = 0; i < count; ++i) RefreshMemberDataForPosition(static_cast<int>(i));
}

void BoatMemberManager::RefreshBoatMemberLanguageText() {
    InitLanguageText();
}

// Writes the skill lines in whichever form the widget allows: a node without children takes them
// all as one text, a node with children gets one child per entry. The values depend on data.level,
// so this has to run again after each upgrade.
void BoatMemberManager::InitMemberSkillsData(engine::Node* lines, const core::MemberData& data) {
    if (!lines) return;
    const auto& entries = data.memberSkills;
    auto line = [&](std::size_t i) {
        const core::SkillData& entry = entries[i];
        return core::GetSkillLine(entry.skillType, entry.unit, entry.value, data.level,
                                  kSkillLineColour);
    };
    if (lines->ChildCount() == 0) {
        // A single text widget holds every line.
        std::string all;
        // The break goes before each line but the first, so three entries give two breaks and none
        // at the end. No entries give an empty text, which clears what stood there.
        for (std::size_t i = 0; i < entries.size(); ++i) all += (i ? "\n" : "") + line(i);
        SetText(lines, std::move(all));
        return;
    }
    // One line per entry: lines are copied from the first as needed, spares hidden.
    while (lines->ChildCount() < entries.size()) lines->AddChild(engine::Clone(*lines->Child(0)));
    for (std::size_t i = 0; i < lines->ChildCount(); ++i) {
        engine::Node* widget = lines->Child(i);
        const bool used = i < entries.size();
        // Spares are hidden and kept, so a member with fewer skills does not show lines left from
        // an earlier one.
        widget->SetActive(used);
        if (used) SetText(widget, line(i));
    }
}

void BoatMemberManager::BumpCard(int position) {
    engine::Node* content = memberContent.Get();
    // The test for a negative position is needed: -1 cast to an unsigned size and raised by one
    // wraps to 0, which would pass the bound and bump the hire card.
    if (!content || position < 0 || static_cast<std::size_t>(position) + 1 >= content->ChildCount())
        return;
    engine::Node& card = *content->Child(static_cast<std::size_t>(position) + 1);
    engine::TweenRunner* tweens = TweensOf(&card);
    if (!tweens) return;
    // A bump still running is brought to its end before it is dropped. Started from a half-grown
    // card, the new one would take that size as its base, and quick presses would leave the card
    // enlarged.
    tweens->CompleteTag(kBumpTag);
    tweens->KillTag(kBumpTag);
    // The count of four must stay even: the scale goes to 1.1 and back twice in 0.4 seconds and
    // ends at the card's own size.
    tweens->Scale(card, 1.1f, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetTag(kBumpTag);
}

// --- the offer dialog -----------------------------------------------------------------------

namespace {

// The parts of the offer dialog and the details panel that the layout may lack.
engine::Node* LevelLabel(engine::Node* body) {
    return EnsureText(body ? body->Find("iconBg") : nullptr, "levelText", {0, 0}, {1, 0}, {0, 26},
                      {0, 48}, 40, engine::Color::White());
}
engine::Node* SkillLines(engine::Node* body) {
    // The node may come from the layout with its own style, so outline and bold are switched off
    // on each call and not just at creation.
    engine::Node* lines = EnsureText(body, "skills", {0, 1}, {1, 1}, {0, -640}, {-40, 100}, 36,
                                     engine::Color{0.24f, 0.2f, 0.16f, 1});
    // Plain dark lines: the outline is for the white labels only.
    if (auto* text = lines ? lines->GetComponent<engine::Text>() : nullptr) {
        text->outlineWidth = 0;
        text->bold = false;
    }
    return lines;
}
engine::Node* PriceLabel(engine::Node* body) {
    // On the hire button, beside its diamond; an older layout has it loose in the body.
    if (engine::Node* onButton = body ? body->Find("unlock/price/priceText") : nullptr)
        return onButton;
    return EnsureText(body, "priceText", {0.5f, 0}, {0.5f, 0}, {0, 195}, {400, 56}, 44,
                      engine::Color::White());
}
engine::Node* TimeLabel(engine::Node* body) {
    return EnsureText(body, "timeText", {0, 1}, {0, 1}, {150, -20}, {300, 50}, 32,
                      engine::Color::White());
}

}  // namespace

// Records which offer is open and then fills the dialog. The state is set before the panel is
// tested, so the offer counts as open even where there is no panel to draw it on.
void BoatMemberManager::InitGetNewMemberDialogData(engine::Node* panel, int memberIndex,
                                                   int position, bool isBag) {
    const core::MemberData* member = MemberAt(memberIndex);
    if (!member) return;
    chooseMemberPosition = memberIndex;
    offerOpen_ = true;
    offerIsBag_ = isBag;
    const auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    // The offer is remembered by the item's id, because its place in the bag may shift while the
    // dialog is open. An offer from elsewhere, or a position past the end such as 2 in a bag of
    // two, leaves 0.
    offerItem_ = isBag && position >= 0 && static_cast<std::size_t>(position) < items.size()
                     ? items[static_cast<std::size_t>(position)].id
                     : 0;
    if (!panel) return;
    const core::LanguageData& texts = calls::Texts();
    engine::Node* body = panel->FindDeep("body");
    engine::Node* button = body ? body->Find("unlock") : nullptr;
    if (engine::Button* hire = ButtonOf(button)) {
        // The offer is found when pressed: an item above may have left meanwhile.
        hire->Bind("UnlockMember", [this, memberIndex] {
            UnlockMember(memberIndex, OfferPosition(), offerIsBag_);
        });
    }
    SetText(panel->FindDeep("title"), Element(texts.membersName, memberIndex));
    SetText(body ? body->Find("message") : nullptr, Element(texts.memberMessage, memberIndex));
    SetSprite(body ? body->FindDeep("icon") : nullptr, Element(memberIconSprites, memberIndex));
    SetText(LevelLabel(body), LevelText(member->level));
    engine::Node* time = TimeLabel(body);
    SetActive(time, isBag);
    // Clears the countdown of an earlier offer, as the panel is reused.
    SetText(time, "");
    engine::Node* close = panel->FindDeep("close");
    // Only an offer from the bag shows a close button and a time.
    SetActive(close, isBag);
    if (engine::Button* closeButton = ButtonOf(close)) {
        closeButton->Bind("HideGetNewMemberDialog", [this] { HideGetNewMemberDialog(); });
    }
    RefreshOfferPrice(panel);
    SetText(button ? button->Find("label") : nullptr, texts.unlock + "!");
    InitMemberSkillsData(SkillLines(body), *member);
    // Must stay behind the clearing of the time label, which would otherwise wipe the fresh text.
    if (isBag) CheckGetNewMember();  // the countdown at once, not a second later
}

// Kept apart from the full fill so that a change in diamonds can update an open offer without
// binding its buttons again.
void BoatMemberManager::RefreshOfferPrice(engine::Node* panel) {
    engine::Node* body = panel ? panel->FindDeep("body") : nullptr;
    if (!body) return;
    const int price = HirePrice();
    SetPrice(PriceLabel(body), std::max(price, 0), Diamonds());
    // Both tests are needed: with a price of -1 the comparison with the diamonds alone would hold
    // and enable a hire that has no price. The label shows such a price as 0.
    SetButtonEnabled(body->Find("unlock"), price >= 0 && Diamonds() >= price);
}

// Chooses between two messages: one member with unlock still false is enough for the deeper seas
// text, and only when all are unlocked does the full crew text appear.
void BoatMemberManager::SetNoMemberMessageData() {
    engine::Node* panel = Panel("noMemberMessagePanel");
    if (!panel) return;
    const core::LanguageData& texts = calls::Texts();
    const auto& members = Members().memberData;
    // Nobody is left to hire, yet some may still wait in deeper seas: then that is the news.
    const bool someLocked = std::any_of(members.begin(), members.end(),
                                        [](const core::MemberData& m) { return !m.unlock; });
    SetText(panel->FindDeep("message"), someLocked ? texts.crewInDeeperSeas : texts.allCrewOnBoard);
    SetText(panel->FindDeep("title"), Element(texts.upgradeTabs, 1));
}

// Finds the panel and its label anew on each call, so no pointer to them is held between countdown
// updates.
void BoatMemberManager::SetOfferTimeText(std::string text) {
    engine::Node* panel = Panel("getNewMemberPanel");
    SetText(TimeLabel(panel ? panel->FindDeep("body") : nullptr), std::move(text));
}

// --- details panel and unlock card ------------------------------------------------------------

void BoatMemberManager::ClickLeftMemberListener(int position) {
    calls::PlayClickSound();
    const auto& hires = Members().buyMemberIndex;
    // The position comes from a button or a script, so it is checked against the hires as they are
    // now.
    if (position < 0 || static_cast<std::size_t>(position) >= hires.size()) return;
    const int memberIndex = hires[static_cast<std::size_t>(position)];
    if (const core::MemberData* member = MemberAt(memberIndex)) {
        ShowMemberMessageDialog(*member, memberIndex);
    }
}

// Here position is the member's index, not the place in the hire list. The panel is filled before
// it is shown, so the previous member does not flash up.
void BoatMemberManager::ShowMemberMessageDialog(const core::MemberData& data, int position) {
    SetLeftMemberMessageData(data, Panel("memberMessagePanel"), position);
    game_.Get<ui::UiManager>().ShowMemberMessageDialog();
}

void BoatMemberManager::SetLeftMemberMessageData(const core::MemberData& data, engine::Node* panel,
                                                 int position) {
    // Set even without a panel. The upgrade button passes no index, so this field is the record of
    // whom the panel is about.
    chooseMemberPosition = position;
    if (!panel) return;
    const core::LanguageData& texts = calls::Texts();
    engine::Node* body = panel->FindDeep("body");
    if (engine::Button* upgrade = ButtonOf(body ? body->Find("upgradeMember") : nullptr)) {
        upgrade->Bind("UpgradeMember", [this] { UpgradeMember(); });
        upgrade->repeatWhileHeld = true;
    }
    SetText(panel->FindDeep("title"), Element(texts.membersName, position));
    SetText(body ? body->Find("message") : nullptr, Element(texts.memberMessage, position));
    SetSprite(body ? body->FindDeep("icon") : nullptr, Element(memberIconSprites, position));
    SetText(LevelLabel(body), LevelText(data.level));
    RefreshBuyMemberBtnStates(panel, data);
    InitMemberSkillsData(SkillLines(body), data);
}

// Sets label, price and button of the details panel for the member's level. At the top level the
// label reads as the maximum and the price is hidden; below it, a negative cost also hides the
// price and disables the button.
void BoatMemberManager::RefreshBuyMemberBtnStates(engine::Node* panel,
                                                  const core::MemberData& data) {
    engine::Node* body = panel ? panel->FindDeep("body") : nullptr;
    if (!body) return;
    const core::LanguageData& texts = calls::Texts();
    engine::Node* button = body->Find("upgradeMember");
    engine::Node* price = PriceLabel(body);
    const int cost = UpgradePrice(data);
    const bool atTop = data.level >= data.maxLevel;
    SetText(button ? button->Find("label") : nullptr, atTop ? texts.max : texts.upgrade + "!");
    SetActive(price, !atTop && cost >= 0);
    if (cost >= 0) {
        SetPrice(price, cost, Diamonds());
        SetButtonEnabled(button, Diamonds() >= cost);
    } else {
        SetButtonEnabled(button, false);
    }
}

// Updates only what a level changes, namely level text, price, button and skill lines, then bumps
// level and title to mark the purchase.
void BoatMemberManager::RefreshLeftMemberMessageDataForUpgradeAfter(const core::MemberData& data,
                                                                    engine::Node* panel) {
    if (!panel) return;
    engine::Node* body = panel->FindDeep("body");
    engine::Node* level = LevelLabel(body);
    SetText(level, LevelText(data.level));
    RefreshBuyMemberBtnStates(panel, data);
    InitMemberSkillsData(SkillLines(body), data);
    engine::Node* title = panel->FindDeep("title");
    // Old bumps are settled for both widgets before any new one starts. The two share a tag, so in
    // a single loop the clearing for the title could also end the bump just begun on the level,
    // should both use the same runner.
    for (engine::Node* widget : {level, title}) {
        engine::TweenRunner* tweens = TweensOf(widget);
        if (!tweens) continue;
        tweens->CompleteTag(kBumpTag);
        tweens->KillTag(kBumpTag);
    }
    for (engine::Node* widget : {level, title}) {
        if (engine::TweenRunner* tweens = TweensOf(widget)) {
            // Out to double size and back takes 0.4 seconds; the even loop count brings the text
            // back to where it began.
            tweens->Scale(*widget, 2.0f, 0.2f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetTag(kBumpTag);
        }
    }
}

// Fills the unlock card before UiManager shows it. The position is the member's index, used to
// look up the name, while the caller supplies the icon.
void BoatMemberManager::ShowUnlockMemberPanel(const core::MemberData& data, const std::string& icon,
                                              int position) {
    isCanHideMemberMessage = false;
    SetMemberMessageData(data, icon, Panel("unlockMemberPanel"), position);
    game_.Get<ui::UiManager>().ShowUnlockMemberPanel();
}

void BoatMemberManager::SetMemberMessageData(const core::MemberData& data, const std::string& icon,
                                             engine::Node* panel, int position) {
    if (!panel) return;
    SetSprite(panel->FindDeep("icon"), icon);
    SetText(panel->FindDeep("name"), Element(calls::Texts().membersName, position));
    // The lines are worked out for the level in data, so the caller must pass the member's current
    // state.
    InitMemberSkillsData(panel->FindDeep("skill"), data);
}

void BoatMemberManager::HideMemberMessageDialog() {
    ui::UiManager& ui = game_.Get<ui::UiManager>();
    // The card closes only once its reveal has ended; an early tap does nothing.
    if (!ui.IsCanHideUnlockMember()) return;
    isCanHideMemberMessage = false;
    ui.HideUnlockMemberPanel();
}

}  // namespace progression
