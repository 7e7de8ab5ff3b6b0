// SeaManager. Sections, in order:
//   helpers                   small node setters and text helpers of the sea screens
//   life                      wake (nodes, the point widgets) and start
//   the points                the point list, the next point's price, the move to it
//   the sea colour            the colour of the current sea and its tweens
//   the fish book             experience, the book's lists and the new-fish dialog
//   the return to the first   the return for fish experience and the data after it
//   texts and the dialog      the language refresh and where the experience dialog sits
//   script                    the operations scripts call
#include "progression/SeaManager.h"
#include "progression/SeaReturnScreen.h"

#include <algorithm>
#include <cstdio>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/money/GoldNum.h"
#include "core/money/MoneyScriptValue.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/NodeSetters.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "progression/BoatSkillsManager.h"
#include "progression/Calls.h"
#include "progression/RowStack.h"
#include "progression/SkillsUtils.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

const engine::Color kBossSeaColour{0.2516f, 0.2735f, 0.2688f, 1.0f};
const engine::Color kNextPointLabelColour{0.2735f, 0.2735f, 0.2735f, 1.0f};
const engine::Color kCurrentPointNameColour{0.106f, 0.227f, 0.341f, 1.0f};
// Applied to the next point as well as to the current one.
constexpr float kCurrentPointScale = 1.6f;
const engine::Color kOutOfReachButtonColour{0.60f, 0.63f, 0.67f, 1.0f};

// The return's timeline, seconds after the confirm.
constexpr float kReturnExperienceAt = 0.5f;
// Must stay after the experience step, because the formula is rewritten from the total that step
// raises.
constexpr float kReturnFormulaAt = 1.3f;
// The reset also hides the return dialog and redraws the sea, so it comes after the raised formula
// has been shown.
constexpr float kReturnResetAt = 2.2f;
// Must stay after the reset: the top bar reads nowPoint, which is back at 1 only then.
constexpr float kReturnTopBarAt = 2.5f;
// How far the fish-experience dialog rises above its resting place while its return face is
// open (anchored units of the sea sheet), so the face above it sits mid-screen.
constexpr float kExperienceDialogRise = 170.0f;

using engine::SetText;

void SetTextColour(engine::Node* node, const engine::Color& colour) {
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->color = colour;
}

// Searches the whole subtree on each call, so a name has to be unique below the root for the text
// to land on the intended node.
void SetDeepText(const engine::NodeHandle& root, std::string_view name, std::string text) {
    SetText(root ? root->FindDeep(name) : nullptr, std::move(text));
}

using engine::SetActive;
using engine::SetSprite;

// The language and sprite lists may be shorter than the number of points; an index outside them
// reads as an empty text.
const std::string& Element(const std::vector<std::string>& list, int index) {
    static const std::string empty;
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : empty;
}

std::string Coloured(std::string_view text, std::string_view colour) {
    return "<color=" + std::string(colour) + ">" + std::string(text) + "</color>";
}

// Two phrases as one line: with a space, except after Chinese, which runs words together.
std::string JoinWords(const std::string& first, const std::string& second) {
    // With one side empty the other is returned alone, with no stray space.
    if (first.empty() || second.empty()) return first + second;
    // A CJK ideograph is three UTF-8 bytes whose lead byte is 0xE3..0xE9.
    const bool cjk = first.size() >= 3 &&
                     static_cast<unsigned char>(first[first.size() - 3]) >= 0xE3 &&
                     static_cast<unsigned char>(first[first.size() - 3]) <= 0xE9;
    // Only the last character of the first phrase decides. If it ends in 回 (E5 9B 9E), the third
    // byte from the end is E5 and the phrases are joined directly; after "Return" that byte is "u"
    // (75), so a space goes between.
    return cjk ? first + second : first + " " + second;
}

// The next sea's card is titled with where it goes ("Next stop: Coral Cove"); at the deepest
// point there is no next one, and the title reads the words alone.
std::string NextStopTitle(const core::LanguageData& texts, int nowPoint) {
    // nowPoint counts from 1 and the names from 0, so index nowPoint is already the next sea: at
    // point 1 it picks the second name.
    if (nowPoint < 0 || static_cast<std::size_t>(nowPoint) >= texts.seaPointsName.size())
        return texts.goTo;
    // Joined without a separator, so the goTo text has to bring its own colon or space.
    return texts.goTo + texts.seaPointsName[static_cast<std::size_t>(nowPoint)];
}

// Numbers start at 1, so index 0 of "fish/fish_%02zu" is "fish/fish_01". The format must take
// exactly one size_t, and a name longer than 47 characters would be cut.
std::vector<std::string> NumberedSprites(const char* format, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, format, i + 1);
        names.emplace_back(name);
    }
    return names;
}

}  // namespace

SeaManager::SeaManager(core::Game& game) : core::Manager(game) {
    // Done in the constructor, so other code can reach the sea through SeaFace before Awake has
    // run.
    game_.Provide<core::SeaFace>(*this);
}

SeaManager::~SeaManager() = default;

// A reference into the live game data, not a copy: ChangeExperienceText writes through it, and
// SaveGameData then stores the change.
core::IllustratedHandbookData& SeaManager::Book() const {
    return game_.Get<core::GameManager>().gameData.bookData;
}

int SeaManager::ReadNowPoint() const {
    const int stored = core::PlayerPrefsUtils::GetInt(core::Key::nowPoint, 1);
    // A damaged preference must not put the boat outside the sea (or let point 0
    // buy point 1 for the unused price entry 0).
    const int count = std::max(1, static_cast<int>(content.seasColor.size()));
    // With 10 colours a stored 0 becomes 1 and a stored 14 becomes 10. Without colours the count
    // is still 1, which keeps the clamp's range valid and makes any stored value read as point 1.
    return std::clamp(stored, 1, count);
}

void SeaManager::Awake() {
    core::GameEvents& events = game_.Events();
    // A change of money re-tests the offer's price and button; a change of the fish count rewrites
    // the experience those fish are worth.
    moneySubscription_ = events.moneyChanged.Subscribe(
        core::SubscriberOrder::SeaOffer,
        [this](const core::Money&, std::string_view) { RefreshPointMoneyData(); });
    languageSubscription_ = events.languageChanged.Subscribe(core::SubscriberOrder::SeaOffer,
                                                             [this] { RefreshSeaText(); });
    fishCountSubscription_ = events.fishCountChanged.Subscribe(
        core::SubscriberOrder::Late, [this](int count) { RefreshFishingExperienceValue(count); });
    content = LoadSeaContent(core::Services().contentDir + "/scene.json");
    // Read only after the content is loaded, because the clamp in ReadNowPoint depends on the
    // number of colours. Before that, each stored point would read as 1.
    nowPoint = ReadNowPoint();
    // The point list and the fish book share ordinaryFishIcon, so it is made long enough for
    // whichever has more entries. The boss icons simply get the same length.
    const std::size_t points =
        std::max(content.seasColor.size(), Book().ordinaryFishBookData.size());
    ordinaryFishIcon = NumberedSprites("fish/fish_%02zu", points);
    bossFishIcon = NumberedSprites("boss/boss_%02zu", points);

    engine::LayoutResult row =
        engine::LoadLayoutFile(core::Services().contentDir + "/layout/rows/bookRow.json");
    if (row.Ok()) {
        // Kept outside the scene as a template that InitBookData clones. If it fails to load, the
        // book can fill only the rows its list already has.
        bookRowTemplate_ = std::move(row.root);
    } else if (row.error) {
        engine::LogWarning(row.error->ToString());
    }
    // The handles must be found first: the point widgets go into pointsContent and the colour goes
    // onto seaBg.
    FindSceneNodes();
    MakePointWidgets();
    SetSeaColourNow(nowPoint);
    RegisterOperations();
}

void SeaManager::FindSceneNodes() {
    // Without a scene the handles stay empty. The methods below test them, so prices and the
    // current point still work with nothing to draw.
    if (!game_.Context().scene) return;
    engine::Node& root = game_.Scene().Root();
    auto find = [&root](const char* name) {
        engine::Node* node = root.FindDeep(name);
        return node ? node->Handle() : engine::NodeHandle{};
    };
    seaBg = find("seaBg");
    pointsContent = find("pointsContent");
    pointMessageDialog = find("pointMessageDialog");
    fishExperienceDialog = find("fishExperienceDialog");
    fishExperienceNum = find("fishExperienceNum");
    seaName = find("seaName");
    seaIcon = find("seaIcon");
    illustratedBookContent = find("illustratedBookContent");

    // A scene without an offer dialog gets one from its own layout file. It goes beside the list
    // when the list has a parent, because PointCount and InitPointData take each child of
    // pointsContent for a sea point.
    if (pointsContent && !pointMessageDialog) {
        engine::LayoutResult dialog = engine::LoadLayoutFile(
            core::Services().contentDir + "/layout/rows/pointMessageDialog.json");
        if (dialog.Ok()) {
            engine::Node* parent =
                pointsContent->Parent() ? pointsContent->Parent() : pointsContent.Get();
            pointMessageDialog = parent->AddChild(std::move(dialog.root)).Handle();
        }
    }
    if (engine::Node* dialog = pointMessageDialog.Get()) {
        if (engine::Node* go = dialog->FindDeep("goButton")) {
            // Remembered before RefreshPointMoneyData can turn the button grey; this is the colour
            // an affordable offer goes back to.
            if (const auto* image = go->GetComponent<engine::Image>())
                goButtonColour_ = image->color;
            if (auto* button = go->GetComponent<engine::Button>()) {
                button->Bind("GoNextPoint", [this] { GoNextPoint(); });
            }
        }
    }
}

void SeaManager::MakePointWidgets() {
    engine::Node* list = pointsContent.Get();
    // A list that already has children keeps them, so a scene may lay out its own points and a
    // second call adds nothing.
    if (!list || list->ChildCount() > 0 || content.seasColor.empty()) return;
    engine::LayoutResult widget =
        engine::LoadLayoutFile(core::Services().contentDir + "/layout/rows/seaPoint.json");
    if (!widget.Ok()) {
        if (widget.error) engine::LogWarning(widget.error->ToString());
        return;
    }
    // A winding path over a grid that fits the list without scrolling: four points
    // a row, left to right, then right to left on the next row, and so on down.
    const std::size_t count = content.seasColor.size();
    constexpr std::size_t kColumns = 4;
    // Rounded up, so a part-filled last row still counts: 10 points give (10 + 3) / 4 = 3 rows,
    // and the list becomes 3 * 265 + 20 = 815 high.
    const std::size_t rows = (count + kColumns - 1) / kColumns;
    constexpr float kColumnStep = 235.0f;
    constexpr float kRowStep = 265.0f;
    list->EnsureRect();
    list->SetSizeDelta({list->SizeDelta().x, kRowStep * static_cast<float>(rows) + 20.0f});
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node& point = list->AddChild(engine::Clone(*widget.root));
        point.SetName("point" + std::to_string(i + 1));
        // Anchored to the top centre, so x is measured from the middle of the list and y runs
        // negative going down.
        point.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        const std::size_t row = i / kColumns;
        const std::size_t along = i % kColumns;
        // Odd rows run backwards, which puts point 5 right under point 4. For i = 5, the sixth
        // point, row is 1 and along is 1, so column is 3 - 1 = 2, x is 0.5 * 235 = 117.5 and y is
        // -120 - 265 = -385.
        const std::size_t column = row % 2 == 0 ? along : kColumns - 1 - along;
        // 1.5 is the middle of columns 0 to 3 and has to change together with kColumns.
        const float x = (static_cast<float>(column) - 1.5f) * kColumnStep;
        const float y = -120.0f - kRowStep * static_cast<float>(row);
        point.SetAnchoredPosition({x, y});
    }
}

void SeaManager::Start() {
    InitExperienceData();
    InitPointData();
    if (engine::Node* dialog = pointMessageDialog.Get()) {
        if (engine::TweenRunner* tweens = engine::TweenRunner::Of(*dialog)) {
            // The offer wobbles gently for as long as it is shown.
            tweens->ShakeRotation(*dialog, 1.5f, 3.0f, 2, 180.0f, false)
                .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
        }
    }
    // Taken while the dialog still rests where the layout put it; the raised position is worked
    // out from this one.
    GetExperienceDialogNormalPos();
    InitTopSeaIconAndName();
    RefreshSeaText();
}

int SeaManager::PointCount() const {
    // The points on screen decide when there are any. The colours stand in for them when there is
    // no list, so the price can be asked for without a scene.
    if (pointsContent && pointsContent->ChildCount() > 0) {
        return static_cast<int>(pointsContent->ChildCount());
    }
    return static_cast<int>(content.seasColor.size());
}

void SeaManager::InitPointData() {
    const core::LanguageData& texts = calls::Texts();
    // p counts from 1 and the loop index from 0. At point 3, indexes 0 and 1 are passed, 2 is the
    // current sea, 3 is the next one with the offer, and 4 onwards are locked.
    const int p = nowPoint;
    bool offerShown = false;
    if (engine::Node* list = pointsContent.Get()) {
        for (std::size_t index = 0; index < list->ChildCount(); ++index) {
            const int i = static_cast<int>(index);
            engine::Node* point = list->Child(index);
            engine::Node* icon = point->Find("icon");
            engine::Node* highlight = point->Find("highlight");
            engine::Node* lock = point->Find("lock");
            engine::Node* label = point->Find("nameLabel");
            engine::Node* name = point->FindDeep("name");
            SetActive(point->Find("seaFish"), i == p - 1);
            SetSprite(icon, Element(ordinaryFishIcon, i));
            // Each branch sets the same four parts and the scale, because the widgets are reused:
            // a point that was current before a return to the first sea must lose its label and
            // size again.
            if (i < p - 1) {
                SetActive(icon, true);
                SetActive(highlight, false);
                SetActive(lock, false);
                SetActive(label, false);
                point->SetLocalScale(1.0f);
            } else if (i == p - 1) {
                SetActive(icon, true);
                SetActive(highlight, false);
                SetActive(lock, false);
                SetActive(label, true);
                if (auto* image = label ? label->GetComponent<engine::Image>() : nullptr) {
                    image->color = engine::Color::White();
                }
                SetText(name, Element(texts.seaPointsName, i));
                SetTextColour(name, kCurrentPointNameColour);
                point->SetLocalScale(kCurrentPointScale);
            } else if (i == p) {
                // The next point shows the highlight and lock in place of its fish, but is named
                // like the current one.
                SetActive(icon, false);
                SetActive(highlight, true);
                SetActive(lock, true);
                SetActive(label, true);
                if (auto* image = label ? label->GetComponent<engine::Image>() : nullptr) {
                    image->color = kNextPointLabelColour;
                }
                SetText(name, Element(texts.seaPointsName, i));
                SetTextColour(name, engine::Color::White());
                point->SetLocalScale(kCurrentPointScale);
                if (engine::Node* dialog = pointMessageDialog.Get()) {
                    // In the strip under the list of points (it does not scroll with
                    // them), lined up with the next point, so it never hides a point.
                    dialog->SetActive(true);
                    // The icon was just hidden, but its position still marks the spot the offer
                    // lines up with; a widget without an icon uses its own position.
                    const engine::Vec2 at = (icon ? icon : point)->Position();
                    const engine::Node* viewport = list->Parent() ? list->Parent() : list;
                    const engine::Rect area = viewport->LocalRect();
                    // The list, its viewport and the dialog can differ in parent and scale, so the
                    // edges and the dialog's half size are all brought into world units before
                    // they are compared.
                    const engine::Vec2 bottomLeft = viewport->LocalToWorld({area.x, area.y});
                    const engine::Vec2 bottomRight =
                        viewport->LocalToWorld({area.x + area.width, area.y});
                    const engine::Vec2 scale = dialog->LossyScale();
                    const float halfWidth = dialog->Size().x * scale.x * 0.5f;
                    const float halfHeight = dialog->Size().y * scale.y * 0.5f;
                    // Keeps the dialog within the viewport's sides. The inner max matters when the
                    // dialog is wider than the viewport, since clamp needs its lower bound not
                    // above its upper: with edges 0 and 100 and a half width of 60, both bounds
                    // become 60 and the left sides line up.
                    const float x =
                        std::clamp(at.x, bottomLeft.x + halfWidth,
                                   std::max(bottomLeft.x + halfWidth, bottomRight.x - halfWidth));
                    // With its pivot in the middle, the dialog's top edge ends up 6 world units
                    // below the viewport's bottom edge.
                    dialog->SetPosition({x, bottomLeft.y - halfHeight - 6.0f});
                    offerShown = true;
                }
            } else {
                SetActive(icon, false);
                SetActive(highlight, false);
                SetActive(lock, true);
                SetActive(label, false);
                point->SetLocalScale(1.0f);
            }
        }
    }
    engine::Node* dialog = pointMessageDialog.Get();
    // At the deepest point no index equals p, so the offer of an earlier call has to be taken away
    // here. The same goes for a scene without a list.
    if (dialog && !offerShown) dialog->SetActive(false);
    // Comes last, so that the price, title and button are written for the point just drawn.
    RefreshPointMoneyData();
}

std::optional<core::Money> SeaManager::NextPointNeedMoney() const {
    // Tested apart from the price list, so that a surplus entry cannot offer a move past the last
    // point.
    if (nowPoint >= PointCount()) return std::nullopt;  // the deepest point: no way on
    return NextPointPrice(content.spends, nowPoint, SkillsUtils::GetSeaMoney());
}

core::Money SeaManager::GetNextPointNeedMoney() {
    // Past the last point there is no price; 0 lets the progress bar read full.
    return NextPointNeedMoney().value_or(core::Money(0));
}

void SeaManager::RefreshPointMoneyData() {
    const std::optional<core::Money> price = NextPointNeedMoney();
    // At the deepest point the texts and the button keep their last content; it is InitPointData
    // that hides the dialog.
    if (!price) return;
    // Written with the button: the factor changes with every deep-water discount bought or
    // cleared, and the label must read the price the button tests.
    if (static_cast<std::size_t>(nowPoint) < content.spends.size()) {
        const core::Spend& spend = content.spends[static_cast<std::size_t>(nowPoint)];
        SetDeepText(pointMessageDialog, "priceText",
                    "$" + FloatText(spend.value * SkillsUtils::GetSeaMoney()) + " " +
                        core::GetMoneyUnit(spend.unit, ""));
        // The title names the next sea: written when the sea changes, not at every coin.
        if (titleWrittenFor_ != nowPoint) {
            SetDeepText(pointMessageDialog, "title", NextStopTitle(calls::Texts(), nowPoint));
            titleWrittenFor_ = nowPoint;
        }
    }
    engine::Node* dialog = pointMessageDialog.Get();
    engine::Node* go = dialog ? dialog->FindDeep("goButton") : nullptr;
    // The same limit as in GoNextPoint: having exactly the price is enough.
    const bool affordable = game_.Get<core::GameManager>().Money() >= *price;
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) {
        button->interactable = affordable;
    }
    // Grey while out of reach, as the boat's upgrade buttons are.
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) {
        image->color = affordable ? goButtonColour_ : kOutOfReachButtonColour;
    }
}

void SeaManager::GoNextPoint() {
    calls::PlayClickSound();
    // While the guide claims this tap, the press buys nothing.
    if (calls::TakeGoNextSeaGuideTap(game_)) return;
    const std::optional<core::Money> price = NextPointNeedMoney();
    if (!price) return;
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // The button is disabled while the price is out of reach, but a call from anywhere
    // else must not move on and leave the purse negative.
    if (gameManager.money < *price) return;
    // The price was taken for the point being left, so it is paid before nowPoint moves on.
    gameManager.AddMoney(-*price);
    // Puts the old sea's full colour in place while nowPoint still names it. The slow change made
    // later by ChangeSeaBgColor then starts from that colour, not from wherever an earlier fade
    // had got to.
    SetSeaColourNow(nowPoint);
    ++nowPoint;
    // Stored apart from the game data: ReadNowPoint takes the point from this preference at the
    // next start and in InitData.
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, nowPoint);
    gameManager.ClearAllBoss();
    calls::HideSeaAreaDialog(game_, true);
    calls::AddMainTaskProgress(game_, core::TaskType::Sea, 1);
    calls::AddMainTaskProgress(game_, core::TaskType::GoThreeSea, 1);
    // Must follow the increment, because it compares each member's level with the point just
    // reached.
    UnlockDeepWaterLevelMember();
    calls::CheckSeaCreateBottle(game_);
    // Saved after the payment, the cleared bosses and the unlocked members, so the stored game
    // data holds them together.
    gameManager.SaveGameData();
}

void SeaManager::UnlockDeepWaterLevelMember() {
    auto& members = game_.Get<core::GameManager>().gameData.membersData.memberData;
    for (std::size_t i = 0; i < members.size(); ++i) {
        // An exact match is enough because GoNextPoint moves one point at a time. Members unlocked
        // on an earlier trip are skipped, so travelling the same way again after a return does not
        // add their bag item twice.
        if (members[i].deepWaterLevel != nowPoint || members[i].unlock) continue;
        members[i].unlock = true;
        calls::RefreshMemberDataForPosition(game_, static_cast<int>(i));
        calls::AddMemberBagItem(game_, static_cast<int>(i));
    }
    calls::RefreshRandomUnlockMemberData(game_);
}

// Reads nowPoint as it stands, so it has to be called again after each change of sea. In the
// return that is the timeline's last step.
void SeaManager::InitTopSeaIconAndName() {
    SetText(seaName.Get(), Element(calls::Texts().seaPointsName, nowPoint - 1));
    // The return face's strip starts its ride up at the current point.
    SetDeepText(fishExperienceDialog, "stripFrom",
                Element(calls::Texts().seaPointsName, nowPoint - 1));
    SetSprite(seaIcon.Get(), Element(ordinaryFishIcon, nowPoint - 1));
}

// Sets the colour at once, without a fade. A point outside the colour list leaves the background
// as it is.
void SeaManager::SetSeaColourNow(int point) {
    if (point < 1 || static_cast<std::size_t>(point) > content.seasColor.size()) return;
    if (auto* image = seaBg ? seaBg->GetComponent<engine::Image>() : nullptr) {
        image->color = content.seasColor[static_cast<std::size_t>(point - 1)];
    }
}

void SeaManager::TweenSeaColour(const engine::Color& colour, float seconds) {
    engine::Node* background = seaBg.Get();
    if (!background) return;
    // Without a tween runner the background jumps straight to the final colour, so it still ends
    // up right.
    if (engine::TweenRunner* tweens = engine::TweenRunner::Of(*background)) {
        tweens->Tint(*background, colour, seconds).SetEase(engine::Ease::Linear);
    } else if (auto* image = background->GetComponent<engine::Image>()) {
        image->color = colour;
    }
}

// Leaves nowPoint alone, which is how SetSeaNormal can find the sea's own colour again afterwards.
void SeaManager::SetSeaBlack() {
    calls::PlayBossArrival();
    TweenSeaColour(kBossSeaColour, 2.0f);
}

void SeaManager::SetSeaNormal() {
    calls::PlayBackgroundMusic();
    if (nowPoint >= 1 && static_cast<std::size_t>(nowPoint) <= content.seasColor.size()) {
        TweenSeaColour(content.seasColor[static_cast<std::size_t>(nowPoint - 1)], 2.0f);
    }
}

// Heads for the same colour as SetSeaNormal, but takes 4 seconds instead of 2 and leaves the music
// alone.
void SeaManager::ChangeSeaBgColor() {
    if (nowPoint >= 1 && static_cast<std::size_t>(nowPoint) <= content.seasColor.size()) {
        TweenSeaColour(content.seasColor[static_cast<std::size_t>(nowPoint - 1)], 4.0f);
    }
}

void SeaManager::InitExperienceData() {
    const core::IllustratedHandbookData& book = Book();
    SetDeepText(fishExperienceDialog, "starsNum", std::to_string(book.bookStars));
    SetDeepText(fishExperienceDialog, "formulaStars", std::to_string(book.bookStars));
    SetDeepText(fishExperienceDialog, "formulaExperience", std::to_string(book.fishExperience));
    // Widened before multiplying, since the product can outgrow a 32-bit int: 50000 stars times
    // 50000 experience is 2.5 billion. A small case is 12 stars times 5 experience, shown as
    // "60%".
    const long long reward = static_cast<long long>(book.bookStars) * book.fishExperience;
    SetDeepText(fishExperienceDialog, "formulaReward", std::to_string(reward) + "%");
}

// Shows the experience that the caught fish would turn into, not the number of fish.
void SeaManager::RefreshFishingExperienceValue(int numOfFishing) {
    SetText(fishExperienceNum.Get(),
            std::to_string(SkillsUtils::GetHowManyFishALittleExperience(numOfFishing)));
}

void SeaManager::InitBookData(engine::Node* list, bool isBoss) {
    if (!list) return;
    const core::IllustratedHandbookData& book = Book();
    const auto& entries = isBoss ? book.bossFishBookData : book.ordinaryFishBookData;
    const auto& icons = isBoss ? bossFishIcon : ordinaryFishIcon;
    const core::LanguageData& texts = calls::Texts();
    const auto& names = isBoss ? texts.bossName : texts.fishName;
    const auto& messages = isBoss ? texts.bossMessage : texts.fishMessage;
    list->SetActive(true);
    if (list->Parent()) list->Parent()->SetActive(true);
    if (entries.size() >= list->ChildCount()) {
        // Adds only the rows that are missing: 12 entries over 8 rows clone 4 more. The rows stay
        // in the list and are filled again by later calls, for either tab.
        while (list->ChildCount() < entries.size()) {
            // Without a template the list cannot grow, and the loop would never end.
            if (!bookRowTemplate_) break;
            list->AddChild(engine::Clone(*bookRowTemplate_));
        }
        // A call with fewer entries may have hidden some of these rows, so they are all shown
        // again.
        for (const auto& row : list->Children()) row->SetActive(true);
    } else {
        // With 5 entries in a list of 12 rows, rows 5 to 11 are hidden rather than removed, ready
        // for the longer tab.
        for (std::size_t i = entries.size(); i < list->ChildCount(); ++i)
            list->Child(i)->SetActive(false);
    }
    // There can be fewer rows than entries when the row template failed to load; the entries past
    // the last row are then not shown.
    const std::size_t rows = std::min(entries.size(), list->ChildCount());
    for (std::size_t i = 0; i < rows; ++i) {
        engine::Node* row = list->Child(i);
        const core::FishBookData& entry = entries[i];
        // In the player's language, as the new-fish dialog names it.
        SetText(row->FindDeep("title"), core::ListTextOr(names, i, entry.fishName));
        SetText(row->FindDeep("message"), core::ListTextOr(messages, i, entry.fishIntroduce));
        SetText(row->FindDeep("weight"),
                core::FormatText(texts.bookWeight, {FloatText(entry.weight)}));
        // A value with no unit leaves no space behind it.
        std::string value = core::FormatText(
            texts.bookMaxValue, {FloatText(entry.value), core::MoneyUnitName(entry.unit)});
        // If the text is nothing but spaces, find_last_not_of gives npos, and npos + 1 wraps to 0,
        // so the whole text is erased.
        value.erase(value.find_last_not_of(' ') + 1);
        SetText(row->FindDeep("value"), std::move(value));
        SetSprite(row->FindDeep("icon"), Element(icons, static_cast<int>(i)));
        SetActive(row->FindDeep("cover"), !entry.isUnlock);
        SetText(row->FindDeep("stars"), std::to_string(entry.stars));
    }
    // Must come after the rows have been shown or hidden, because only shown children take up a
    // place in the stack.
    StackRows(*list, 16.0f);
}

// Goes from the bag to the book in two steps: position picks the bag item, then the item's type
// picks the book and its bookIndex the entry. Names and icons use that same bookIndex, so the
// lists must keep the order of the book.
void SeaManager::InitGetNewFishData(engine::Node* panel, int position) {
    const core::GameData& data = game_.Get<core::GameManager>().gameData;
    if (!panel || position < 0 || static_cast<std::size_t>(position) >= data.bagData.data.size())
        return;
    const core::BagItemData& item = data.bagData.data[static_cast<std::size_t>(position)];
    const bool isBoss = item.fishBookType == core::FishBookType::Legend;
    const auto& entries =
        isBoss ? data.bookData.bossFishBookData : data.bookData.ordinaryFishBookData;
    const int b = item.bookIndex;
    // Both indexes are checked before the first write, so a bad one leaves the panel as it was
    // instead of half filled.
    if (b < 0 || static_cast<std::size_t>(b) >= entries.size()) return;
    const core::FishBookData& entry = entries[static_cast<std::size_t>(b)];
    const core::LanguageData& texts = calls::Texts();
    SetSprite(panel->FindDeep("icon"), Element(isBoss ? bossFishIcon : ordinaryFishIcon, b));
    SetText(panel->FindDeep("title"), Element(isBoss ? texts.bossName : texts.fishName, b));
    SetText(panel->FindDeep("message"), Element(isBoss ? texts.bossMessage : texts.fishMessage, b));
    SetText(panel->FindDeep("bookMessage"), texts.bookMessage);
    SetText(panel->FindDeep("receiveText"), "+" + std::to_string(entry.stars));
}

int SeaManager::ComputeReturnExperience() const {
    return SkillsUtils::GetHowManyFishALittleExperience(
        game_.Get<core::GameManager>().GetNumberOfFishing());
}

void SeaManager::ReturnFirstSea() {
    calls::PlayClickSound();
    // A second confirm during the timeline would add the experience twice.
    if (isReturning_) return;
    isReturning_ = true;
    // Counted again now: the automatic fishers go on catching while the offer is read.
    addExperienceValue = ComputeReturnExperience();
    SeaReturnScreen& screen = game_.Get<SeaReturnScreen>();
    // Handed over before the animation starts. It is the same number that ChangeExperienceText
    // adds to the book, so the screen and the saved total agree.
    screen.addExperienceValue = addExperienceValue;
    screen.PlayReturnFirstSeaAnimation();
    engine::TaskRunner* tasks =
        game_.Context().scene ? game_.Scene().GetService<engine::TaskRunner>() : nullptr;
    // With no runner to wait on, the four steps run at once in the order of the timeline. The
    // reset clears isReturning_, so the next return is possible here too.
    if (!tasks) {
        ChangeExperienceText();
        InitExperienceData();
        ReturnFirstSeaRefreshData();
        InitTopSeaIconAndName();
        return;
    }
    // The two model steps wait for their moment under the white light, where the screen shows
    // them as they happen (the counters, the boat and the sea change with them); until then
    // they are pending, so a close, a background or a restart makes both at once.
    core::PendingChanges& pending = game_.GetPendingChanges();
    // The experience is registered ahead of the reset, in the order the timeline makes them.
    const core::PendingChanges::Handle experience =
        pending.Register("seaReturnExperience", [this] { ChangeExperienceText(); });
    const core::PendingChanges::Handle reset =
        pending.Register("seaReturnReset", [this] { ReturnFirstSeaRefreshData(); });
    // The timer completes the pending entry instead of calling the step itself, so the change is
    // made through PendingChanges whether its time comes or something forces it sooner.
    tasks->After(
        kReturnExperienceAt, [this, experience] { game_.GetPendingChanges().Complete(experience); },
        life_);
    // Not registered as pending, because it only rewrites texts from the book, and InitData writes
    // the same ones again during the reset.
    tasks->After(
        kReturnFormulaAt, [this] { InitExperienceData(); }, life_);
    tasks->After(
        kReturnResetAt, [this, reset] { game_.GetPendingChanges().Complete(reset); }, life_);
    tasks->After(
        kReturnTopBarAt, [this] { InitTopSeaIconAndName(); }, life_);
}

// Adds the value ReturnFirstSea counted at the confirm, so that has to be set first. A book at 7
// with 3 to add goes to 10.
void SeaManager::ChangeExperienceText() {
    core::IllustratedHandbookData& book = Book();
    book.fishExperience += addExperienceValue;
    SetDeepText(fishExperienceDialog, "formulaExperience", std::to_string(book.fishExperience));
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    // The caught fish have now become experience, so the count starts again from zero; left
    // standing, the same fish would count towards the next return too.
    gameManager.ClearNumberOfFishing();
    RefreshFishingExperienceValue(0);
    // The fish count is stored at once; the experience it became must be too, or a close
    // before the reset would lose both.
    gameManager.SaveGameData();
}

void SeaManager::ReturnFirstSeaRefreshData() {
    // Has to come before InitData, which reads the point back from this preference. In the other
    // order the old sea would be drawn again.
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 1);
    calls::HideSeaAreaDialog(game_, false);
    game_.Get<SeaReturnScreen>().HideReturnNormalSeaDialog();
    InitData();
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    gameManager.ClearMoney();
    BoatSkillsManager& boat = game_.Get<progression::BoatSkillsManager>();
    // The boat's skills are cleared before the additions they gave and before the boat is shown
    // again, so that it appears as a new one.
    boat.ClearAllBoatSkill(boat.ShipsContent());
    gameManager.ClearBoatSkillsAddition();
    gameManager.ShowBoat();
    gameManager.SetBoatPerspective();
    gameManager.ClearAllFishAndBoss();
    gameManager.BigWideningAngleOfView();
    calls::AddMainTaskProgress(game_, core::TaskType::CollectFishingExperience, 1);
    calls::AddMainTaskProgress(game_, core::TaskType::FishingExperience, 1);
    calls::CheckSeaCreateBottle(game_);
    // Saved once the money, boat and fish have all been reset, so the stored data does not mix the
    // old trip with the new.
    gameManager.SaveGameData();
    // Prices shown for the old boat and sea are stale now.
    boat.RefreshSkillMoney(boat.ShipsContent(), false);
    // Until this line a further confirm is refused, which keeps a second return from starting
    // before the first has been reset.
    isReturning_ = false;
}

// Redraws the sea from the stored point, not from the nowPoint in memory. The colour is set at
// once, with no fade from the sea just left.
void SeaManager::InitData() {
    nowPoint = ReadNowPoint();
    InitExperienceData();
    InitPointData();
    SetSeaColourNow(nowPoint);
}

// Also runs from Start, since the layout's own texts are in no particular language until this has
// written them.
void SeaManager::RefreshSeaText() {
    RefreshPointLanguageText();
    RefreshFishExperienceText();
    InitTopSeaIconAndName();
}

void SeaManager::RefreshPointLanguageText() {
    const core::LanguageData& texts = calls::Texts();
    if (engine::Node* list = pointsContent.Get()) {
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            SetText(list->Child(i)->FindDeep("name"),
                    Element(texts.seaPointsName, static_cast<int>(i)));
        }
    }
    // Written even if titleWrittenFor_ already equals nowPoint: the sea is the same but the words
    // have changed. Noting the point afterwards spares RefreshPointMoneyData the same write at the
    // next change of money.
    SetDeepText(pointMessageDialog, "title", NextStopTitle(texts, nowPoint));
    titleWrittenFor_ = nowPoint;
    SetDeepText(pointMessageDialog, "message", texts.deeperWaters);
}

void SeaManager::RefreshFishExperienceText() {
    const core::LanguageData& texts = calls::Texts();
    const engine::NodeHandle& dialog = fishExperienceDialog;
    SetDeepText(dialog, "title", texts.fishExperience);
    SetDeepText(dialog, "collectMessage", texts.fishExperience);
    SetDeepText(dialog, "collectTitle", texts.collect);
    SetDeepText(dialog, "currentLabel", texts.current);
    SetDeepText(dialog, "starsLabel", texts.stars);
    SetDeepText(dialog, "experienceLabel", texts.fishExperience);
    SetDeepText(dialog, "rewardLabel", texts.getReward);
    // The return button's caption is its label; a layout may also carry a "returnText" node.
    // The return face's confirm button reads the same.
    SetDeepText(dialog, "returnText", texts.returnText);
    for (const char* button : {"returnBtn", "confirmBtn"}) {
        engine::Node* node = dialog ? dialog->Find(button) : nullptr;
        SetText(node ? node->Find("label") : nullptr, texts.returnText);
        SetText(node ? node->Find("shallowWater") : nullptr, texts.shallowWater);
    }
    // When the return button has no such child of its own, the text goes to a node of that name
    // elsewhere in the dialog.
    if (!dialog || !dialog->Find("returnBtn/shallowWater")) {
        SetDeepText(dialog, "shallowWater", texts.shallowWater);
    }
    SetDeepText(dialog, "bannerText", JoinWords(texts.returnText, texts.shallowWater));
    SetDeepText(dialog, "returnLine1", texts.collectFishingExperience);
    // Five phrases run together without separators, so each translation has to bring its own
    // spaces. Only the cash and legendary fish phrases are coloured.
    SetDeepText(dialog, "returnLine2",
                texts.betterOne + Coloured(texts.cash, "#FE8506") + texts.obtain +
                    Coloured(texts.legendaryFish, "#FE8506") + texts.captureRate);
    SetDeepText(dialog, "lossMessage", texts.lossMessage);
    SetDeepText(dialog, "keepMessage", texts.keepMessage);
    // Index 0 is the first sea, where the return ends; the strip's other end, "stripFrom", is kept
    // at the current sea by InitTopSeaIconAndName.
    SetDeepText(dialog, "stripLabel", Element(texts.seaPointsName, 0));
}

// To be called only while the dialog is at rest. Taken during a rise, the raised height would
// become the resting one, and the next rise would start from there.
void SeaManager::GetExperienceDialogNormalPos() {
    if (engine::Node* dialog = fishExperienceDialog.Get()) {
        experienceDialogNormalPosX = dialog->AnchoredPosition().x;
        experienceDialogNormalPosY = dialog->AnchoredPosition().y;
    }
}

// Worked out from the stored rest position, not from where the dialog is now, so repeated calls do
// not add up: a rest at 40 always gives 210.
float SeaManager::ExperienceDialogRaisedPosY() const {
    return experienceDialogNormalPosY + kExperienceDialogRise;
}

void SeaManager::SetExperienceDialogCenter() {
    // Anchored as laid out (across the sheet's bottom); a rise cut short starts from rest.
    if (engine::Node* dialog = fishExperienceDialog.Get()) {
        dialog->SetAnchoredPosition({experienceDialogNormalPosX, experienceDialogNormalPosY});
    }
}

// Despite the name, this puts the dialog at its raised height, at once and without a tween. Only y
// differs from the resting place.
void SeaManager::SetExperienceDialogBottomCenter() {
    if (engine::Node* dialog = fishExperienceDialog.Get()) {
        dialog->SetAnchoredPosition({experienceDialogNormalPosX, ExperienceDialogRaisedPosY()});
    }
}

// The lambdas capture this manager and read its state when the operation is called, so a script
// sees the current point and prices rather than those at registration.
void SeaManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("SeaManager.GoNextPoint", [this] { GoNextPoint(); });
    ops.Add("SeaManager.ReturnFirstSea", [this] { ReturnFirstSea(); });
    ops.Add("SeaManager.GetNextPointNeedMoney", [this] { return GetNextPointNeedMoney(); });
    ops.Add("SeaManager.InitPointData", [this] { InitPointData(); });
    ops.Add("SeaManager.RefreshPointMoneyData", [this] { RefreshPointMoneyData(); });
    ops.Add("SeaManager.UnlockDeepWaterLevelMember", [this] { UnlockDeepWaterLevelMember(); });
    ops.Add("SeaManager.InitTopSeaIconAndName", [this] { InitTopSeaIconAndName(); });
    ops.Add("SeaManager.SetSeaBlack", [this] { SetSeaBlack(); });
    ops.Add("SeaManager.SetSeaNormal", [this] { SetSeaNormal(); });
    ops.Add("SeaManager.ChangeSeaBgColor", [this] { ChangeSeaBgColor(); });
    ops.Add("SeaManager.InitExperienceData", [this] { InitExperienceData(); });
    ops.Add("SeaManager.RefreshFishingExperienceValue",
            [this](int numOfFishing) { RefreshFishingExperienceValue(numOfFishing); });
    ops.Add("SeaManager.InitData", [this] { InitData(); });
    // Takes only the tab's flag; the list is the scene's own illustratedBookContent, and without
    // that node InitBookData returns at once.
    ops.Add("SeaManager.InitBookData",
            [this](bool isBoss) { InitBookData(illustratedBookContent.Get(), isBoss); });
    ops.Add("SeaManager.RefreshSeaText", [this] { RefreshSeaText(); });
    ops.Add("SeaManager.GetNowPoint", [this] { return nowPoint; });
    ops.Add("SeaManager.GetReturnExperience", [this] { return ComputeReturnExperience(); });
    // These two names carry UiManager's prefix, so they are added only if nothing has registered
    // them yet. Which version a script reaches therefore depends on the order of registration.
    if (!ops.Has("UiManager.ChangeExperienceText")) {
        ops.Add("UiManager.ChangeExperienceText", [this] { ChangeExperienceText(); });
    }
    if (!ops.Has("UiManager.ReturnFirstSeaRefreshData")) {
        ops.Add("UiManager.ReturnFirstSeaRefreshData", [this] { ReturnFirstSeaRefreshData(); });
    }
}

}  // namespace progression
