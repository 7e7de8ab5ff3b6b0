// The crew: members become available by deep water, are hired (at random from the
// hire card, or from a time-limited offer in the bag) and levelled with diamonds.
// Every level of a member adds its skill entries to the bonus totals, and every
// hired member works as an automatic fisher on deck.
//
// Screens filled here (UiManager only shows and hides them): the crew list
// `memberContent` (child 0 the hire card, child i + 1 the card of member i), the
// shop's hire card, the details panel, the offer dialog, the unlock card and the
// small icons of the hired members. Each operation also works without its nodes
// (tests and tools build small scenes): the model and the diamonds change the same.
//
// Member indexes are positions in `membersData.memberData`. Prices and levels that
// the content does not list are not for sale. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/data/BagItemId.h"
#include "core/data/MembersData.h"
#include "core/events/Event.h"
#include "core/faces/CrewFace.h"
#include "core/faces/NewMemberOfferFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace progression {

class BoatMemberManager : public core::Manager,
                          public core::NewMemberOfferFace,
                          public core::CrewFace {
  public:
    explicit BoatMemberManager(core::Game& game);
    ~BoatMemberManager() override;

    // Finds the crew's nodes, loads the card templates, registers the script operations.
    void Awake() override;
    // Hire-card shake, the cards, the hired list, the texts and the fishers on deck.
    void Start() override;
    // The offer countdown (game clock).
    void Update(const engine::FrameTime& frame) override;

    // --- the crew list ----------------------------------------------------------------------
    // The hire cards, then one card per member that has none yet.
    void InitBoatMemberData();
    // One small icon per hire, in hiring order, each opening the details of its hire.
    void InitBoatMemberLeftListData();
    // Hire-card texts and every card's title and skill lines in the language in use.
    void InitLanguageText();
    void RefreshBoatMemberLanguageText();
    // The hire cards (the crew list's and the shop's): price and look of the next hire.
    void RefreshRandomUnlockMemberData();
    // Price colours and upgrade buttons of the cards after a diamond change.
    void RefreshMemberDiamondsColor();
    // Refills the card of member `position` after its state changed.
    void RefreshMemberDataForPosition(int position);

    // --- hiring -----------------------------------------------------------------------------
    // True when some member is available and not hired yet.
    bool GetNoMemberUnlock() const;
    // The hire cards' button: pays the next hire price and hires a random available member;
    // the no-member message when nobody is left; nothing when the diamonds are short.
    void RandomUnlockMember();
    // The no-member message: every member hired, or the rest joining in deeper seas.
    void SetNoMemberMessageData();
    // The open offer's hire price, red while short, and its button enabled when affordable.
    void RefreshOfferPrice(engine::Node* panel);
    // A uniformly drawn index of an available, not hired member; -1 when there is none.
    int RandomMember(const std::vector<core::MemberData>& members);
    // The diamonds the next hire costs; -1 when the content lists no price for it.
    int HirePrice() const;

    // --- offers -----------------------------------------------------------------------------
    // Fills the offer dialog for `memberIndex`; `position` is the bag index of the offer.
    void InitGetNewMemberDialogData(engine::Node* panel, int memberIndex, int position, bool isBag);
    // Fills and shows the offer dialog (the bag's Member item, the opening story with
    // isBag false, member 0).
    void ShowGetNewMemberDialog(bool isBag, int memberIndex, int position) override;
    const std::string* MemberIconSprite(int memberIndex) const override;
    // The offer dialog's hire button: pays, hires (hired list, skills, task progress, save)
    // and takes the offer out of the bag, all at once, then closes the dialog; the screens
    // show the new member in UnlockMemberCallback 0.25 s later.
    void UnlockMember(int memberIndex, int bagPosition, bool isBag);
    // Closes the offer dialog; a hire made with it is revealed 0.25 s later.
    void HideGetNewMemberDialog(bool isBag);
    // Closes the offer dialog without a hire (its X, an expiry, a member hired meanwhile); an
    // offer from the bag gives the bag's other items back.
    void HideGetNewMemberDialog();
    // Shows the hire UnlockMember made: card, hire cards, hired list, crew on deck, unlock
    // card. Nothing when no hire waits to be shown.
    void UnlockMemberCallback(bool isBag);

    // --- levelling --------------------------------------------------------------------------
    // A card's upgrade button: one level up of member `position`.
    void MemberUpgradeClickListener(int position);
    // The details panel's upgrade button: one level up of the member it shows.
    void UpgradeMember();
    // Adds the member's entries once to the bonus totals (one level's worth).
    void AddMemberSkill(const core::MemberData& data);
    // The diamonds the next level of a member costs; -1 at the top or when not listed.
    static int UpgradePrice(const core::MemberData& data);

    // --- details panel and unlock card --------------------------------------------------------
    // Opens the details of the member hired at `position` of buyMemberIndex.
    void ClickLeftMemberListener(int position) override;
    void ShowMemberMessageDialog(const core::MemberData& data, int position);
    void SetLeftMemberMessageData(const core::MemberData& data, engine::Node* panel, int position);
    void RefreshLeftMemberMessageDataForUpgradeAfter(const core::MemberData& data,
                                                     engine::Node* panel);
    // Upgrade price and button of a panel for a hired member.
    void RefreshBuyMemberBtnStates(engine::Node* panel, const core::MemberData& data);
    // The unlock card: icon, name and skill lines, then its opening sequence (2.35 s).
    void ShowUnlockMemberPanel(const core::MemberData& data, const std::string& icon, int position);
    void SetMemberMessageData(const core::MemberData& data, const std::string& icon,
                              engine::Node* panel, int position);
    // A tap on the unlock card: closes it only once its opening sequence has ended.
    void HideMemberMessageDialog();
    // Skill lines of a member at its level ("#3cc908"), one line per entry.
    void InitMemberSkillsData(engine::Node* lines, const core::MemberData& data);
    void SetMemberSkillDetails(engine::Node* lines, const core::MemberData& data) {
        InitMemberSkillsData(lines, data);
    }

    // --- offer expiry -------------------------------------------------------------------------
    // Adds the frame's seconds; once a second runs CheckGetNewMember.
    void CheckGetNewMemberCountDown(float frameSeconds);
    // Countdown text of the open offer; expired offers leave the bag.
    void CheckGetNewMember();

    // Adds the entries of every member with a level to the bonus totals (the rebuild).
    void StatisticalAllMemberSkills();

    // --- fields -------------------------------------------------------------------------------
    engine::NodeHandle memberContent;             // the crew list
    engine::NodeHandle memberListContent;         // small icons of the hired members
    engine::NodeHandle shopUnlockMember;          // the shop's hire card
    std::vector<std::string> memberIconSprites;   // large, by member index
    std::vector<std::string> memberIconSprites2;  // small, by member index
    bool isCanHideMemberMessage = false;
    int chooseMemberPosition = 0;  // the member of the details panel or the offer
    float getNewMemberTimer = 0;   // seconds since the last offer check

  private:
    // The hire offers follow the diamonds, the texts the language.
    core::Subscription diamondsSubscription_;
    core::Subscription languageSubscription_;
    core::MembersData& Members() const;
    core::MemberData* MemberAt(int index) const;
    int Diamonds() const;
    engine::Node* Panel(const char* name) const;
    void RegisterOperations();
    void BindCard(engine::Node& card, int memberIndex);
    void RefreshHireCard(engine::Node* card);
    // Sets isHave, level 1 and counts the hire; false when the member cannot be hired.
    bool HireMember(int memberIndex);
    // The rest of the model change of a hire, shared by the random hire and the offer: the
    // hired list, the skills, the offers of that member, the task progress, the save.
    void CommitHire(int memberIndex);
    // The screens after a hire: the card, the hire cards, the hired list, the crew on deck and
    // the unlock card.
    void RevealHire(int memberIndex);
    // Takes bag item `position` out when it is a Member item; true when one was removed.
    bool RemoveBagItem(int position);
    // Offers of a member already on board are dropped: taking one would hire it twice.
    void RemoveOffersOf(int memberIndex);
    void BumpCard(int position);
    void LayOutCards();
    // The offer dialog's remaining-time text.
    void SetOfferTimeText(std::string text);

    // Where the open offer's record is in the bag now, -1 when it has left.
    int OfferPosition() const;

    // The offer dialog as last filled: whether it is open, from the bag, and its bag record.
    bool offerOpen_ = false;
    // The offer's hire made and not yet shown (UnlockMemberCallback shows it); -1 when none.
    int hireToReveal_ = -1;
    bool offerIsBag_ = false;
    core::BagItemId offerItem_ = 0;

    std::unique_ptr<engine::Node> cardTemplate_;
    std::unique_ptr<engine::Node> hireCardTemplate_;
    engine::LifeToken life_;
};

}  // namespace progression
