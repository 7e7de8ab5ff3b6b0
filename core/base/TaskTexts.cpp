// The main-task titles and descriptions, built from the pieces of the text table.
#include <string>

#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "core/language/TextsInUse.h"
#include "core/prefs/Config.h"

namespace core {
namespace {

const LanguageData& TaskTable() {
    return TextsInUse();
}

// An index that is negative or past the end gives an empty string, so a short list yields blank
// text instead of an out-of-range read. The sign is tested before the cast, which would turn -1
// into a huge position.
std::string Element(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : std::string();
}

}  // namespace

// The enum's integer value is the list position, so taskTitleList must keep the order of
// TaskTitleType: LuckyDay is 3 and takes the fourth entry.
std::string BaseUtils::GetTaskTitle(TaskTitleType type) {
    return Element(TaskTable().taskTitleList, static_cast<int>(type));
}

std::string BaseUtils::GetTaskMessage(TaskType type, int target) {
    const LanguageData& t = TaskTable();
    // Needed only where the number ends the sentence with no counted word after it; the other
    // counted goals pass target through the lambda below.
    const std::string n = std::to_string(target);
    // The words after the goal agree with it in the language ("1 time", "3 times").
    const auto counted = [target](const std::string& text) {
        return FormatCount(text, target, Config::language);
    };
    switch (type) {
        case TaskType::FishingNum:
            return t.catchFish + counted(t.fish);
        case TaskType::UpgradeBoatSkill:
            return t.taskUpgradeBoatSkill1 + counted(t.taskUpgradeBoatSkill2);
        case TaskType::Sea:
            return t.taskGoRoDeeperWaters;
        case TaskType::Turntable:
            return t.taskTurnTheLuckyWheel1 + counted(t.taskTurnTheLuckyWheel2);
        case TaskType::UpgradeBoat:
            return t.taskUpgradeShip1 + counted(t.taskUpgradeShip2);
        case TaskType::CollectFishingExperience:
            return t.taskCollectFishExperience;
        case TaskType::GoThreeSea:
            // Position 2 is the third sea point's name. The target plays no part here, and a list
            // of fewer than three names leaves goTo alone.
            return t.goTo + Element(t.seaPointsName, 2);
        case TaskType::HadMember:
            return t.taskHaveMember1 + counted(t.taskHaveMember2);
        case TaskType::FishingExperience:
            return t.taskUpgradeFishExperienceTo + n;
        case TaskType::CollectStars:
            return t.taskCollectStars1 + counted(t.taskCollectStars2);
        case TaskType::MemberLevel:
            return t.taskHaveLv1 + counted(t.taskHaveLv2);
        case TaskType::UpgradeBoatLevel:
            return t.taskUpgradeBoatTo1 + counted(t.taskUpgradeBoatTo2);
    }
    // Reached by a value that names no task type, such as 12, one past UpgradeBoatLevel; the
    // description is then empty.
    return {};
}

}  // namespace core
