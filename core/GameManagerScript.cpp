// GameManager: what scripts and dumps reach. Operations find the running manager
// through instance at each call, so a registry that outlives a scene never calls
// into a dead one; registering again on the next start replaces them.
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/SkillTexts.h"
#include "core/base/SkillsUtils.h"
#include "core/data/GameDataJson.h"
#include "core/faces/WheelFace.h"
#include "core/money/MoneyScriptValue.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/time/Time.h"

namespace core {
namespace {

using engine::script::OperationError;
using engine::script::OperationRegistry;

// The way to the manager for the operations that need one. It throws instead of returning null, so
// a script gets an error with a reason and the lambdas need no check of their own.
GameManager& Live() {
    if (GameManager::instance == nullptr) throw OperationError("no game is running");
    return *GameManager::instance;
}

// The names are what scripts call, so renaming a method must leave its string alone. The lambdas
// capture nothing; a captured this would tie them to the manager that registered them.
void RegisterCounters(OperationRegistry& ops) {
    ops.Add("GameManager.AddMoney", [](Money add) { Live().AddMoney(add); });
    ops.Add("GameManager.ClearMoney", [] { Live().ClearMoney(); });
    ops.Add("GameManager.GetMoney", [] { return Live().GetMoney(); });
    ops.Add("GameManager.AddDiamond", [](int add) { Live().AddDiamond(add); });
    ops.Add("GameManager.GetDiamondsNum", [] { return Live().GetDiamondsNum(); });
    ops.Add("GameManager.SetDiamondsNum", [](int num) { Live().SetDiamondsNum(num); });
    ops.Add("GameManager.AddNumberOfFishing", [](int num) { Live().AddNumberOfFishing(num); });
    ops.Add("GameManager.ClearNumberOfFishing", [] { Live().ClearNumberOfFishing(); });
    ops.Add("GameManager.GetNumberOfFishing", [] { return Live().GetNumberOfFishing(); });
    ops.Add("GameManager.NotifyDiamondData", [] { Live().NotifyDiamondData(); });
    // Works the progress out first and then returns it, so a script gets the present value in one
    // call and not the one left from the last refresh.
    ops.Add("GameManager.RefreshPointProgress", [] {
        Live().RefreshPointProgress();
        return Live().PointProgress();
    });
    ops.Add("GameManager.InitData", [] { Live().InitData(); });
    ops.Add("GameManager.SaveGameData", [] { Live().SaveGameData(); });
}

// Many of these start something that later frames finish. The zoom operations set a target and a
// flag, so a script that wants to see the result has to let frames pass and then read
// GetCanvasScaler.
void RegisterScene(OperationRegistry& ops) {
    ops.Add("GameManager.InitBoat", [] { Live().InitBoat(); });
    ops.Add("GameManager.ShowBoat", [] { Live().ShowBoat(); });
    ops.Add("GameManager.SetBoatPerspective", [] { Live().SetBoatPerspective(); });
    ops.Add("GameManager.WideningAngleOfView", [] { Live().WideningAngleOfView(); });
    ops.Add("GameManager.BigWideningAngleOfView", [] { Live().BigWideningAngleOfView(); });
    ops.Add("GameManager.ShowBoatWaves", [] { Live().ShowBoatWaves(); });
    ops.Add("GameManager.GetCanvasScaler", [] { return Live().GetCanvasScaler(); });
    ops.Add("GameManager.UpgradeBoat", [] { Live().UpgradeBoat(); });
    ops.Add("GameManager.ClearAllFishAndBoss", [] { Live().ClearAllFishAndBoss(); });
    ops.Add("GameManager.ClearAllFish", [] { Live().ClearAllFish(); });
    ops.Add("GameManager.ClearAllBoss", [] { Live().ClearAllBoss(); });
    ops.Add("GameManager.OpenStars", [] { Live().OpenStars(); });
    // Takes two plain numbers and builds the vector here. It is a real catch and not a query: the
    // call raises the combo count, starts its time again and returns the capped multiple.
    ops.Add("GameManager.CaptureShoalOfFish", [](float x, float y) {
        return Live().CaptureShoalOfFish(engine::Vec2{x, y});
    });
    // Has no effect while no challenge is open. With the effect flying, the progress moves 0.15 s
    // after the call, so a script shouldn't read it straight away.
    ops.Add("GameManager.CreateChallengeEffect", [](float x, float y) {
        Live().CreateChallengeEffect(engine::Vec2{x, y});
    });
}

// Offline income, bonus totals, the bag and the ad gains. Where a method takes arguments, the
// lambda passes them on unchanged, so range checks are left to the method.
void RegisterFeatures(OperationRegistry& ops) {
    ops.Add("GameManager.CheckOfflineRevenue", [] { Live().CheckOfflineRevenue(); });
    ops.Add("GameManager.SetOfflineRevenueData", [](float leaveTime, float maxTime) {
        Live().SetOfflineRevenueData(leaveTime, maxTime);
    });
    ops.Add("GameManager.DoubleOfflineRevenueData", [] { Live().DoubleOfflineRevenueData(); });
    ops.Add("GameManager.DoubleOfflineRevenueDataCallback",
            [] { Live().DoubleOfflineRevenueDataCallback(); });
    ops.Add("GameManager.ShowAddOfflineRevenueTime", [] { Live().ShowAddOfflineRevenueTime(); });
    // Sets the totals to zero and has the sources add theirs again. What a script put in through
    // AddBoatAddition is lost with it unless a source holds it too.
    ops.Add("GameManager.ClearBoatSkillsAddition", [] { Live().ClearBoatSkillsAddition(); });
    // Adds to the total and doesn't replace it: 0.1 sent twice raises it by 0.2. With isInit true
    // the total still changes, but the features aren't told, except for ReduceDeepWaterCost. A
    // type without a total is ignored.
    ops.Add("GameManager.AddBoatAddition", [](SkillType type, float value, bool isInit) {
        Live().AddBoatAddition(type, value, isInit);
    });
    ops.Add("GameManager.AddBagData", [](BagItemType type) { Live().AddBagData(type); });
    ops.Add("GameManager.OpenBox", [] { Live().OpenBox(); });
    ops.Add("GameManager.ChangeAdsGainStates",
            [](GainType type, bool isOpen) { Live().ChangeAdsGainStates(type, isOpen); });
}

// Calls the static functions directly and not through Live, so the test for a running manager
// isn't made here.
void RegisterSkillsUtils(OperationRegistry& ops) {
    ops.Add("SkillsUtils.GetFishValue",
            [](float value, MoneyUnit unit) { return SkillsUtils::GetFishValue(value, unit); });
    ops.Add("SkillsUtils.GetFishActualValue", [](float value, MoneyUnit unit, bool isBoss) {
        return SkillsUtils::GetFishActualValue(value, unit, isBoss);
    });
    ops.Add("SkillsUtils.CalculateBonus",
            [](Money value, SkillType type) { return SkillsUtils::CalculateBonus(value, type); });
    ops.Add("SkillsUtils.SkillBonus",
            [](Money value, SkillType type) { return SkillsUtils::SkillBonus(value, type); });
    ops.Add("SkillsUtils.MemberBonus",
            [](Money value, SkillType type) { return SkillsUtils::MemberBonus(value, type); });
    ops.Add("SkillsUtils.EquipmentBonus",
            [](Money value, SkillType type) { return SkillsUtils::EquipmentBonus(value, type); });
    ops.Add("SkillsUtils.GetPackageValue",
            [](std::vector<int> multiples) { return SkillsUtils::GetPackageValue(multiples); });
    ops.Add("SkillsUtils.GetOfflineRevenue",
            [](float leaveTime) { return SkillsUtils::GetOfflineRevenue(leaveTime); });
    ops.Add("SkillsUtils.GetBoatUpgradeMoney", [] { return SkillsUtils::GetBoatUpgradeMoney(); });
    ops.Add("SkillsUtils.GetSkillUpgradeMoney",
            [](Money needMoney) { return SkillsUtils::GetSkillUpgradeMoney(needMoney); });
    ops.Add("SkillsUtils.GetSeaMoney", [] { return SkillsUtils::GetSeaMoney(); });
    ops.Add("SkillsUtils.GetFishPerSecondTime", [] { return SkillsUtils::GetFishPerSecondTime(); });
    ops.Add("SkillsUtils.GetShoalOfNum", [] { return SkillsUtils::GetShoalOfNum(); });
    ops.Add("SkillsUtils.GetShoalOfFishTime", [] { return SkillsUtils::GetShoalOfFishTime(); });
    ops.Add("SkillsUtils.GetShoalOfFishDoubleNum",
            [](int fishNum) { return SkillsUtils::GetShoalOfFishDoubleNum(fishNum); });
    ops.Add("SkillsUtils.GetShoalFishDoubleMax",
            [] { return SkillsUtils::GetShoalFishDoubleMax(); });
    // The result is a struct, so it is spelled out as an object such as {"damage": 12, "isCrit":
    // true}. The two keys are what a script reads and must stay even if the fields are renamed.
    ops.Add("SkillsUtils.GetBossDamage", [](int normalDamage) {
        const auto hit = SkillsUtils::GetBossDamage(normalDamage);
        return nlohmann::json{{"damage", hit.damage}, {"isCrit", hit.isCrit}};
    });
    ops.Add("SkillsUtils.GetIdleFishingTime", [] { return SkillsUtils::GetIdleFishingTime(); });
    ops.Add("SkillsUtils.GetHowManyFishALittleExperience",
            [](int fishNum) { return SkillsUtils::GetHowManyFishALittleExperience(fishNum); });

    // These three are free functions of core; the BaseUtils prefix exists in the operation name
    // alone.
    ops.Add("BaseUtils.GetSkillsValueText",
            [](SkillValueUnit unit, float value) { return GetSkillsValueText(unit, value); });
    ops.Add("BaseUtils.GetSkillsAddValueText", [](SkillValueUnit unit, float value, int level) {
        return GetSkillsAddValueText(unit, value, level);
    });
    ops.Add("BaseUtils.GetSkillsMessage", [](SkillType type, std::string valueText) {
        return GetSkillsMessage(type, valueText);
    });
}

// Counts what is in play in a layer for the dump. A layer that isn't in the scene counts as 0, so
// the entry stays a number.
int ActiveChildren(const engine::NodeHandle& layer) {
    const engine::Node* node = layer.Get();
    if (node == nullptr) return 0;
    int count = 0;
    for (const auto& child : node->Children()) {
        // Both tests are needed: a child that is switched off isn't on the screen, and a destroyed
        // one can still be in the list.
        if (child->IsActiveSelf() && !child->IsDestroyed()) ++count;
    }
    return count;
}

}  // namespace

// The registry is optional: without one the game runs on and there is nothing to register. The
// groups share no names, so their order doesn't matter.
void GameManager::RegisterOperations() {
    OperationRegistry* ops = game_.Context().operations;
    if (ops == nullptr) return;
    RegisterCounters(*ops);
    RegisterScene(*ops);
    RegisterFeatures(*ops);
    RegisterSkillsUtils(*ops);
}

// Hands over two functions that run when a dump is taken, not now. They look up instance at that
// time for the same reason as the operations, and being written inside a member function they may
// read private fields.
void GameManager::RegisterDumpSections() {
    const auto& addSection = game_.Context().addDumpSection;
    if (!addSection) return;
    addSection("runtime", [] {
        auto* self = GameManager::instance;
        // An empty json value is null, so a dump without a running manager still gets its section,
        // with null in it.
        if (self == nullptr) return nlohmann::json();
        // Made an object from the start, so that it would be {} and not null if no field were
        // added.
        nlohmann::json totals = nlohmann::json::object();
        // Fields names the totals itself, so one added there shows up in the dump without a change
        // here.
        Addition::Fields(self->GetAddition(),
                         [&totals](const char* name, const float& value) { totals[name] = value; });
        // The clock may be missing; the time scale is then given as 1, normal speed.
        const engine::Clock* clock = self->game_.Context().clock;
        // The library turns such a list into an object because its entries are pairs that begin
        // with a string. One entry of another shape would make the whole list an array, and the
        // same holds for "flags".
        return nlohmann::json{
            {"money", self->money.ToString()},
            {"diamonds", self->diamondsNum},
            {"fishCount", self->numberOfFishing},
            {"addition", totals},
            {"timeScale", clock ? clock->TimeScale() : 1.0f},
            {"turntableMultiple", self->game_.Get<WheelFace>().TurntableMultiple()},
            {"fishOnScreen", ActiveChildren(self->fishContent)},
            {"bossesOnScreen", ActiveChildren(self->bossContent)},
            {"boatIndex", self->boatIndex},
            {"canvasScale", self->GetCanvasScaler()},
            {"pointProgress", self->pointProgress_},
            {"comboCount", self->captureShoalOfFishNum},
            {"flags",
             {{"isStartCheckOff", self->isStartCheckOff},
              {"isDoubleSeaFish", self->isDoubleSeaFish},
              {"isCreateBoss", self->isCreateBoss},
              {"isGoNextSea", self->isGoNextSea},
              {"isOpenSmaller", self->isOpenSmaller},
              {"isOpenBigger", self->isOpenBigger}}},
        };
    });
    addSection("gameData", [] {
        auto* self = GameManager::instance;
        if (self == nullptr) return nlohmann::json();
        // Goes through the text form and back, so the dump shows the fields just as
        // GameDataToJsonText writes them and there is no second list to keep in step. Text that
        // isn't valid JSON would throw here.
        return nlohmann::json::parse(GameDataToJsonText(self->gameData));
    });
}

}  // namespace core
