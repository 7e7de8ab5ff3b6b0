// The crew's script operations ("BoatMemberManager.RandomUnlockMember", ...). They
// outlive a scene (a restart makes a new one), so each reaches the running manager.
#include "core/Game.h"
#include "core/LiveInstance.h"
#include "engine/script/OperationRegistry.h"
#include "progression/BoatMemberManager.h"

namespace progression {
namespace {

constexpr auto Live = core::LiveInstance<BoatMemberManager>;

}  // namespace

// Without a registry nothing is registered. The callbacks do not capture this: each asks Live()
// when it runs, so an operation registered by one manager holds no pointer to it after a restart.
void BoatMemberManager::RegisterOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    if (!registry) return;
    // Puts the class name in front, so "HirePrice" is registered as "BoatMemberManager.HirePrice".
    const auto add = [registry](const char* name, auto operation) {
        registry->Add(std::string("BoatMemberManager.") + name, operation);
    };
    add("RandomUnlockMember", [] { Live().RandomUnlockMember(); });
    add("GetNoMemberUnlock", [] { return Live().GetNoMemberUnlock(); });
    add("HirePrice", [] { return Live().HirePrice(); });
    add("ShowGetNewMemberDialog", [](bool isBag, int memberIndex, int position) {
        Live().ShowGetNewMemberDialog(isBag, memberIndex, position);
    });
    // The argument order differs from ShowGetNewMemberDialog: the member index comes first here
    // and isBag last.
    add("UnlockMember", [](int memberIndex, int bagPosition, bool isBag) {
        Live().UnlockMember(memberIndex, bagPosition, isBag);
    });
    add("UnlockMemberCallback", [](bool isBag) { Live().UnlockMemberCallback(isBag); });
    add("MemberUpgradeClickListener",
        [](int position) { Live().MemberUpgradeClickListener(position); });
    add("UpgradeMember", [] { Live().UpgradeMember(); });
    // This position counts along the hires in buyMemberIndex, while the one for
    // MemberUpgradeClickListener is a member index.
    add("ClickLeftMemberListener", [](int position) { Live().ClickLeftMemberListener(position); });
    add("HideMemberMessageDialog", [] { Live().HideMemberMessageDialog(); });
    add("RefreshRandomUnlockMemberData", [] { Live().RefreshRandomUnlockMemberData(); });
    add("RefreshMemberDiamondsColor", [] { Live().RefreshMemberDiamondsColor(); });
    add("RefreshMemberDataForPosition",
        [](int position) { Live().RefreshMemberDataForPosition(position); });
    add("RefreshBoatMemberLanguageText", [] { Live().RefreshBoatMemberLanguageText(); });
    add("CheckGetNewMember", [] { Live().CheckGetNewMember(); });
    // Despite its name this is a member index, set when the offer dialog or the details panel is
    // filled.
    add("GetChooseMemberPosition", [] { return Live().chooseMemberPosition; });
    // Count() is unsigned and the script gets an int, 0 when there is no figure group.
    add("GetFisherCount", [] { return static_cast<int>(Live().fishers.Count()); });
}

}  // namespace progression
