// The crew's script operations ("BoatMemberManager.RandomUnlockMember", ...). They belong to
// the scene, so each acts on this manager and goes with it.
#include "core/Game.h"
#include "core/faces/CrewFishersFace.h"
#include "engine/script/OperationRegistry.h"
#include "progression/BoatMemberManager.h"

namespace progression {
namespace {}  // namespace

// Publishes the manager's actions under string names, so that data such as a button in a layout
// can call them. Each entry is a small lambda that captures this manager and forwards its
// arguments to the method of the same name, or returns a value the manager holds or works out.
// Awake calls this last, once the templates, sprite names and node handles that the operations
// rely on are in place.
void BoatMemberManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    // Puts the class prefix before each name, so "HirePrice" is stored as
    // "BoatMemberManager.HirePrice".
    const auto add = [&ops](const char* name, auto operation) {
        ops.Add(std::string("BoatMemberManager.") + name, operation);
    };
    add("RandomUnlockMember", [this] { RandomUnlockMember(); });
    add("GetNoMemberUnlock", [this] { return GetNoMemberUnlock(); });
    add("HirePrice", [this] { return HirePrice(); });
    add("ShowGetNewMemberDialog", [this](bool isBag, int memberIndex, int position) {
        ShowGetNewMemberDialog(isBag, memberIndex, position);
    });
    add("UnlockMember", [this](int memberIndex, int bagPosition, bool isBag) {
        UnlockMember(memberIndex, bagPosition, isBag);
    });
    add("UnlockMemberCallback", [this](bool isBag) { UnlockMemberCallback(isBag); });
    add("MemberUpgradeClickListener",
        [this](int position) { MemberUpgradeClickListener(position); });
    add("UpgradeMember", [this] { UpgradeMember(); });
    add("ClickLeftMemberListener", [this](int position) { ClickLeftMemberListener(position); });
    add("HideMemberMessageDialog", [this] { HideMemberMessageDialog(); });
    add("RefreshRandomUnlockMemberData", [this] { RefreshRandomUnlockMemberData(); });
    add("RefreshMemberDiamondsColor", [this] { RefreshMemberDiamondsColor(); });
    add("RefreshMemberDataForPosition",
        [this](int position) { RefreshMemberDataForPosition(position); });
    add("RefreshBoatMemberLanguageText", [this] { RefreshBoatMemberLanguageText(); });
    add("CheckGetNewMember", [this] { CheckGetNewMember(); });
    // Reads the field when called, so a script gets the member picked last by the offer dialog or
    // the details panel.
    add("GetChooseMemberPosition", [this] { return chooseMemberPosition; });
    add("GetFisherCount",
        [this] { return static_cast<int>(game_.Get<core::CrewFishersFace>().CrewFisherCount()); });
}

}  // namespace progression
