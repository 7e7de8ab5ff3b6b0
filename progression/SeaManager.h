// The sea points: the move to the next, deeper point, the sea colour, the fish
// book's data and the return to the first sea for fish experience.
//
// The current point p (1-based) follows the preference nowPoint: read at wake and
// after a return, raised by GoNextPoint. The colours and listed prices come from
// content/scene.json (SeaContent.h). The return's logic runs here on its own
// timeline (ReturnFirstSea: 0.5 s experience, 1.3 s formula, 2.2 s reset, 2.5 s top
// bar); the return screen plays the matching animation alongside (SeaReturnScreen's
// PlayReturnFirstSeaAnimation, started by ReturnFirstSea).
//
// Scene nodes, looked up by name at wake; each is optional (a missing one is
// simply not drawn): seaBg (Image), pointsContent (one widget per point, made
// from content/layout/rows/seaPoint.json when the list is laid out empty; each
// with "icon", "highlight", "lock", "seaFish", "nameLabel/name"),
// pointMessageDialog ("title", "message", "goButton/priceText"), seaName and
// seaIcon (the top bar), fishExperienceDialog (with "starsNum", "formulaStars",
// "formulaExperience", "formulaReward", "fishExperienceNum" and the label nodes
// listed in RefreshFishExperienceText), illustratedBookContent. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/events/Event.h"
#include "core/faces/SeaFace.h"
#include "core/faces/SeaPriceFace.h"
#include "core/money/Money.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "progression/SeaContent.h"

namespace core {
struct IllustratedHandbookData;
}

namespace progression {

class SeaManager : public core::Manager, public core::SeaFace, public core::SeaPriceFace {
  public:
    explicit SeaManager(core::Game& game);
    ~SeaManager() override;

    // p from the preference, the sea content, the scene nodes, the sea colour,
    // the script operations.
    void Awake() override;
    // The fish-experience texts, the points, the offer's wobble, the dialog's
    // resting place, the top bar and the language texts.
    void Start() override;

    // --- sea points --------------------------------------------------------------
    // The points' look and the offer of the next point.
    void InitPointData();
    // The offer's price label at the current deep-water factor, and its go button enabled
    // when the next point is affordable. Runs at every money change and every change of
    // the deep-water discount.
    void RefreshPointMoneyData();
    // The price of the next point; 0 at the last point, where there is none (the
    // progress bar then reads full).
    core::Money GetNextPointNeedMoney() override;
    // The price of the next point, nullopt at the last point.
    std::optional<core::Money> NextPointNeedMoney() const;
    // The go button: pays and moves one point deeper. Nothing at the last point.
    void GoNextPoint();
    // Unlocks every locked member whose deep-water level is the current point and
    // puts a member item for each into the bag.
    void UnlockDeepWaterLevelMember();
    // The top bar: the current point's name and fish icon.
    void InitTopSeaIconAndName();

    // --- sea colour (tweens on the game clock) -----------------------------------------
    // A boss arrives: the sea darkens over 2 s.
    void SetSeaBlack() override;
    // The boss is gone: back to the point's colour over 2 s.
    void SetSeaNormal() override;
    // After a move: to the new point's colour over 4 s.
    void ChangeSeaBgColor();

    // --- fish experience and the fish book ---------------------------------------------
    // Stars, experience and the reward percentage of the fish-experience dialog.
    void InitExperienceData() override;
    // The experience a return would give for this fish count.
    void RefreshFishingExperienceValue(int numOfFishing);
    // Fills the book list with the ordinary fish or the bosses.
    void InitBookData(engine::Node* content, bool isBoss);
    // Fills the new-fish dialog for bag item `position`.
    void InitGetNewFishData(engine::Node* panel, int position) override;

    // --- the return to the first sea ---------------------------------------------------
    // The experience the offer shows: the current fish count's worth.
    int ComputeReturnExperience() const;
    // Confirms the return: click sound, then the timeline. Ignored while one runs.
    void ReturnFirstSea();
    // 0.5 s into the return: the experience is added and the fish count cleared.
    void ChangeExperienceText();
    // 2.2 s into the return: point, money, boat and fish count back to the start.
    void ReturnFirstSeaRefreshData();
    // p from the preference, texts, points and the sea colour at once.
    void InitData();
    bool IsReturning() const { return isReturning_; }

    // --- texts ---------------------------------------------------------------------------
    void RefreshSeaText();
    void RefreshPointLanguageText();
    void RefreshFishExperienceText();

    // --- the fish-experience dialog's placement ----------------------------------------
    // The dialog rests across the sea sheet's bottom and rises while its return face is open.
    engine::Node* GetExperienceDialog() const { return fishExperienceDialog.Get(); }
    // Remembers the resting anchored position (read once, at start).
    void GetExperienceDialogNormalPos();
    // The anchored y of the dialog while the return face is open.
    float ExperienceDialogRaisedPosY() const;
    // At rest: where the return face's rise starts.
    void SetExperienceDialogCenter();
    // Risen: where the return face's closing and the return's animation start.
    void SetExperienceDialogBottomCenter();

    int nowPoint = 1;
    int addExperienceValue = 0;  // what the return being shown will add
    float experienceDialogNormalPosX = 0;
    float experienceDialogNormalPosY = 0;
    SeaContent content;
    std::vector<std::string> ordinaryFishIcon;  // by point - 1
    std::vector<std::string> bossFishIcon;      // by point - 1

    engine::NodeHandle seaBg;
    engine::NodeHandle pointsContent;
    engine::NodeHandle pointMessageDialog;
    engine::NodeHandle fishExperienceDialog;
    engine::NodeHandle fishExperienceNum;
    engine::NodeHandle seaName;
    engine::NodeHandle seaIcon;
    engine::NodeHandle illustratedBookContent;

  private:
    // The sea offer follows the money, the texts the language, the experience the fish count.
    core::Subscription moneySubscription_;
    core::Subscription languageSubscription_;
    core::Subscription fishCountSubscription_;
    int PointCount() const;
    // The stored point, kept between 1 and the number of points.
    int ReadNowPoint() const;
    void FindSceneNodes();
    void MakePointWidgets();
    void RegisterOperations();
    void SetSeaColourNow(int point);
    void TweenSeaColour(const engine::Color& colour, float seconds);
    core::IllustratedHandbookData& Book() const;

    std::unique_ptr<engine::Node> bookRowTemplate_;
    engine::Color goButtonColour_ = engine::Color::White();  // as laid out: the affordable look
    bool isReturning_ = false;
    // Ends the return's timeline and the redraw after a move when the scene goes.
    engine::LifeToken life_;
    // The sea point whose name the next-stop title shows (-1: none written yet).
    int titleWrittenFor_ = -1;
};

}  // namespace progression
