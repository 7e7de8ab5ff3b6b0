// The crew's rules: hiring, offers, levelling and the offer expiry. The screens they
// fill are in MemberScreens.cpp, the script operations in MemberOperations.cpp.
#include "progression/BoatMemberManager.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/faces/BagFace.h"
#include "core/faces/CrewFishersFace.h"
#include "core/language/LanguageData.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "progression/BonusSums.h"
#include "progression/Calls.h"
#include "progression/MemberWidgets.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace progression {
namespace {

// The sound is optional: without an AudioManager instance, as in a small test scene, the level-up
// goes on silently.
void PlayUpgradeMemberSound() {
    if (auto* audio = core::AudioManager::instance) audio->PlayUpgradeMemberAudio();
}

}  // namespace

// Registers this object under the CrewFace interface, so other managers can reach the crew through
// game_ without including this class.
BoatMemberManager::BoatMemberManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::CrewFace>(*this);
}

BoatMemberManager::~BoatMemberManager() = default;

// Returns a pointer into the small-icon list, or nullptr for an index outside it. The pointer is
// good only until memberIconSprites2 is refilled, so callers should not keep it.
const std::string* BoatMemberManager::MemberIconSprite(int memberIndex) const {
    if (memberIndex < 0 || static_cast<std::size_t>(memberIndex) >= memberIconSprites2.size()) {
        return nullptr;
    }
    return &memberIconSprites2[static_cast<std::size_t>(memberIndex)];
}

// Hands out the live save model, writable even from const methods. Nothing here marks it as
// changed; whoever modifies it must call SaveGameData afterwards.
core::MembersData& BoatMemberManager::Members() const {
    return game_.Get<core::GameManager>().gameData.membersData;
}

// The null result is the range check that the public operations rely on, since indexes reach them
// from buttons and bag records. The pointer goes into a vector and must not be kept across a
// change of its size.
core::MemberData* BoatMemberManager::MemberAt(int index) const {
    auto& members = Members().memberData;
    if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return nullptr;
    return &members[static_cast<std::size_t>(index)];
}

int BoatMemberManager::Diamonds() const {
    return game_.Get<core::GameManager>().GetDiamondsNum();
}

void BoatMemberManager::Update(const engine::FrameTime& frame) {
    CheckGetNewMemberCountDown(frame.gameDeltaSeconds);
}

// --- hiring ---------------------------------------------------------------------------------

bool BoatMemberManager::GetNoMemberUnlock() const {
    const auto& members = Members().memberData;
    return std::any_of(members.begin(), members.end(),
                       [](const core::MemberData& m) { return m.unlock && !m.isHave; });
}

int BoatMemberManager::HirePrice() const {
    const core::MembersData& members = Members();
    // The number of members hired so far selects the price: with 2 aboard, the third hire costs
    // moneyList[2]. Past the end of the list the answer is -1, which callers must test before
    // comparing it with the diamonds, because any balance covers -1.
    if (members.membersNum < 0 ||
        static_cast<std::size_t>(members.membersNum) >= members.moneyList.size()) {
        return -1;
    }
    return members.moneyList[static_cast<std::size_t>(members.membersNum)];
}

int BoatMemberManager::UpgradePrice(const core::MemberData& data) {
    // Entry 0 is the price from level 1 to level 2, so level 3 reads upgradeNeed[2]. A member
    // still at level 0 has no upgrade price.
    if (data.level < 1 || data.level >= data.maxLevel) return -1;
    const auto index = static_cast<std::size_t>(data.level - 1);
    return index < data.upgradeNeed.size() ? data.upgradeNeed[index] : -1;
}

int BoatMemberManager::RandomMember(const std::vector<core::MemberData>& members) {
    // Drawing among the available ones directly gives each the same chance as drawing
    // over the whole crew until an available one comes up, and always ends.
    std::vector<int> available;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].unlock && !members[i].isHave) available.push_back(static_cast<int>(i));
    }
    // Leaves before the draw, which would otherwise be asked for a number from an empty range.
    if (available.empty()) return -1;
    // The draw picks a place in the filtered list, not a member: with members 1, 4 and 6
    // available, a draw of 1 returns member 4.
    const int drawn = core::BaseUtils::AppRandom().RangeInt(0, static_cast<int>(available.size()));
    return available[static_cast<std::size_t>(drawn)];
}

void BoatMemberManager::RandomUnlockMember() {
    if (!GetNoMemberUnlock()) {
        SetNoMemberMessageData();
        game_.Get<ui::UiManager>().ShowNoMemberMessageDialog();
        return;
    }
    // The price has to be read before HireMember, which raises membersNum and thereby moves
    // HirePrice on to the next entry.
    const int price = HirePrice();
    if (price < 0 || Diamonds() < price) return;
    const int drawn = RandomMember(Members().memberData);
    if (drawn < 0) return;
    HireMember(drawn);
    CommitHire(drawn);
    // Paid once the member is aboard: the diamonds' refresh of the hire card then shows
    // the card after this hire, the only time it is drawn for it.
    game_.Get<core::GameManager>().AddDiamond(-price);
    RevealHire(drawn);
}

// Refusing a member already aboard keeps membersNum, and with it the next hire price, from
// counting anyone twice. Whether the member is unlocked is not checked here; RandomMember filters
// for that on the random path.
bool BoatMemberManager::HireMember(int memberIndex) {
    core::MemberData* member = MemberAt(memberIndex);
    if (!member || member->isHave) return false;
    member->isHave = true;
    member->level = 1;
    ++Members().membersNum;
    return true;
}

void BoatMemberManager::CommitHire(int memberIndex) {
    core::MembersData& members = Members();
    core::MemberData* member = MemberAt(memberIndex);
    if (!member) return;
    // Hires are appended in order, so a position in this list is a place in the hiring order and
    // its value is the member index.
    members.buyMemberIndex.push_back(memberIndex);
    AddMemberSkill(*member);
    RemoveOffersOf(memberIndex);
    calls::AddMainTaskProgress(game_, core::TaskType::HadMember, 1);
    game_.Get<core::GameManager>().SaveGameData();
}

void BoatMemberManager::RevealHire(int memberIndex) {
    core::MemberData* member = MemberAt(memberIndex);
    if (!member) return;
    // The hire card was drawn by the diamonds' refresh when the hire was paid.
    RefreshMemberDataForPosition(memberIndex);
    InitBoatMemberLeftListData();
    game_.Get<core::CrewFishersFace>().RefreshCrewFishers(Members().buyMemberIndex,
                                                          memberIconSprites2);
    ShowUnlockMemberPanel(*member, member_widgets::Element(memberIconSprites, memberIndex),
                          memberIndex);
}

// Adds one level's worth, so it must run exactly once per level gained: CommitHire calls it for
// level 1 and both upgrade paths after each increase. A member raised to level 3 has gone through
// it three times.
void BoatMemberManager::AddMemberSkill(const core::MemberData& data) {
    core::GameManager& gameManager = game_.Get<core::GameManager>();
    for (const core::SkillData& entry : data.memberSkills)
        gameManager.AddSkillValue(entry, 1, false);
}

// --- offers ---------------------------------------------------------------------------------

void BoatMemberManager::ShowGetNewMemberDialog(bool isBag, int memberIndex, int position) {
    if (!MemberAt(memberIndex)) return;
    // The dialog is filled before it is shown, so it never appears with the previous offer's
    // content.
    InitGetNewMemberDialogData(Panel("getNewMemberPanel"), memberIndex, position, isBag);
    game_.Get<ui::UiManager>().ShowGetNewMemberDialog(isBag);
}

void BoatMemberManager::UnlockMember(int memberIndex, int bagPosition, bool isBag) {
    core::MemberData* member = MemberAt(memberIndex);
    if (!member) return;
    chooseMemberPosition = memberIndex;
    if (member->isHave) {
        // Hired meanwhile from the hire card: the offer is spent, never a second hire.
        if (isBag) RemoveBagItem(bagPosition);
        HideGetNewMemberDialog();
        return;
    }
    const int price = HirePrice();
    // The button is enabled only when the price is covered; a stale one does nothing.
    if (price < 0 || Diamonds() < price) return;
    // The whole hire now, saved with its price: a close before the reveal keeps both. Paid
    // once the member is aboard, so the diamonds' refresh draws the hire card after it.
    HireMember(memberIndex);
    // The bag position is used before CommitHire, whose RemoveOffersOf may take out further items
    // and shift the rest. Used afterwards, the same number could point at another member's offer,
    // which the type check in RemoveBagItem would let through.
    if (isBag) RemoveBagItem(bagPosition);
    CommitHire(memberIndex);
    game_.Get<core::GameManager>().AddDiamond(-price);
    // Leaves the index for UnlockMemberCallback, which the closing dialog schedules. The model is
    // complete by now; only the screens are still to follow.
    hireToReveal_ = memberIndex;
    HideGetNewMemberDialog(isBag);
}

int BoatMemberManager::OfferPosition() const {
    const auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The offer is followed by its record id because bag indexes shift whenever an earlier
        // item leaves. Id 0 stands for no offer and matches nothing.
        if (offerItem_ != 0 && items[i].id == offerItem_) return static_cast<int>(i);
    }
    return -1;
}

void BoatMemberManager::HideGetNewMemberDialog(bool isBag) {
    offerOpen_ = false;
    // Only a bag offer holds the bag; the story's offer may close over a bag dialog still open.
    if (auto* bag = game_.Find<core::BagFace>(); bag && isBag) {
        bag->SetIsShowRightItemDialog(false);
    }
    game_.Get<ui::UiManager>().HideGetNewMemberDialog(isBag);
    After(
        0.25f, [this, isBag] { UnlockMemberCallback(isBag); }, life_);
}

void BoatMemberManager::HideGetNewMemberDialog() {
    // Has to be read before offerOpen_ is cleared on the next line, or the bag would never be
    // released.
    const bool heldTheBag = offerOpen_ && offerIsBag_;
    offerOpen_ = false;
    if (auto* bag = game_.Find<core::BagFace>(); bag && heldTheBag) {
        bag->SetIsShowRightItemDialog(false);
    }
    game_.Get<ui::UiManager>().HideGetNewMemberDialog();
}

void BoatMemberManager::UnlockMemberCallback(bool isBag) {
    // Shown once: a dialog closed without a hire, or a second call, reveals nothing.
    const int hired = std::exchange(hireToReveal_, -1);
    if (hired < 0) return;
    RevealHire(hired);
    if (!isBag) game_.Get<ui::GuideManager>().HideFirstGetNewMemberGuide();
}

bool BoatMemberManager::RemoveBagItem(int position) {
    auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    // Besides the range, the type is checked: a position that has gone stale may now hold an
    // ordinary item, which must stay.
    if (position < 0 || static_cast<std::size_t>(position) >= items.size() ||
        items[static_cast<std::size_t>(position)].type != core::BagItemType::Member) {
        return false;
    }
    if (auto* bag = game_.Find<core::BagFace>()) {
        bag->RemoveBagItemForPosition(position);
    } else {
        // Without a BagFace there is no bag screen to keep in step, so the record is erased and
        // saved directly.
        items.erase(items.begin() + position);
        game_.Get<core::GameManager>().SaveGameData();
    }
    return true;
}

void BoatMemberManager::RemoveOffersOf(int memberIndex) {
    const auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    // Walks backwards because a removal shifts only the items behind it, which have been visited
    // already. With offers of the member at 1 and 2, removing 2 leaves 1 where it was.
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        const core::BagItemData& item = items[static_cast<std::size_t>(i)];
        if (item.type == core::BagItemType::Member && item.memberIndex == memberIndex) {
            RemoveBagItem(i);
        }
    }
}

// --- levelling ------------------------------------------------------------------------------

void BoatMemberManager::MemberUpgradeClickListener(int position) {
    core::MemberData* member = MemberAt(position);
    if (!member) return;
    const int price = UpgradePrice(*member);
    // The button is enabled only while the price is listed and covered.
    if (price < 0 || !member->isHave || Diamonds() < price) return;
    PlayUpgradeMemberSound();
    BumpCard(position);
    game_.Get<core::GameManager>().AddDiamond(-price);
    ++member->level;
    AddMemberSkill(*member);
    RefreshMemberDataForPosition(position);
    // Reports the level reached, not a step of 1, unlike the HadMember progress in CommitHire.
    calls::AddMainTaskProgress(game_, core::TaskType::MemberLevel, member->level);
    game_.Get<core::GameManager>().SaveGameData();
}

void BoatMemberManager::UpgradeMember() {
    core::MemberData* member = MemberAt(chooseMemberPosition);
    if (!member) return;
    const int price = UpgradePrice(*member);
    if (price < 0 || !member->isHave || Diamonds() < price) return;
    PlayUpgradeMemberSound();
    game_.Get<core::GameManager>().AddDiamond(-price);
    ++member->level;
    AddMemberSkill(*member);
    // The member's card in the crew list and the open details panel both show the level, so both
    // are refreshed.
    RefreshMemberDataForPosition(chooseMemberPosition);
    RefreshLeftMemberMessageDataForUpgradeAfter(*member, Panel("memberMessagePanel"));
    calls::AddMainTaskProgress(game_, core::TaskType::MemberLevel, member->level);
    game_.Get<core::GameManager>().SaveGameData();
}

// --- offer expiry ---------------------------------------------------------------------------

void BoatMemberManager::CheckGetNewMemberCountDown(float frameSeconds) {
    getNewMemberTimer += frameSeconds;
    if (getNewMemberTimer < 1.0f) return;
    // Restarts from zero and drops the excess: 0.98 s plus a frame of 0.05 s runs one check and
    // forgets the 0.03 s. A very long frame also causes a single check.
    getNewMemberTimer = 0;
    CheckGetNewMember();
}

void BoatMemberManager::CheckGetNewMember() {
    auto& items = game_.Get<core::GameManager>().gameData.bagData.data;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    bool removed = false;
    // The index advances only past items that stay. After a removal the next item has moved into
    // place i and must be examined there.
    for (int i = 0; i < static_cast<int>(items.size());) {
        const core::BagItemData& item = items[static_cast<std::size_t>(i)];
        if (item.type != core::BagItemType::Member) {
            ++i;
            continue;
        }
        // An offer is still valid in the second it ends: with openTime 100 it stays at 100 and
        // goes at 101.
        if (item.openTime >= now) {
            // The open offer counts down its own time.
            if (offerOpen_ && offerIsBag_ && item.id == offerItem_) {
                SetOfferTimeText(calls::Texts().expireData + calls::Texts().colon +
                                 core::BaseUtils::GetTime(item.openTime, now));
            }
            ++i;
            continue;
        }
        // Worked out before the removal, since item refers into the bag's vector and no longer
        // names this record once it is erased.
        const bool wasOpen = offerOpen_ && offerIsBag_ && item.id == offerItem_;
        RemoveBagItem(i);
        removed = true;
        if (wasOpen) HideGetNewMemberDialog();
    }
    if (removed) game_.Get<core::GameManager>().SaveGameData();
}

void BoatMemberManager::StatisticalAllMemberSkills() {
    SumMemberSkills(game_.Get<core::GameManager>());
}

}  // namespace progression
