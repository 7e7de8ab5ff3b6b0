#include "rewards/TaskManager.h"

#include "core/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"

namespace rewards {

void TaskManager::AddTaskProgress(core::TaskType type, int maxLevel) {
    using core::Key;
    using core::PlayerPrefsUtils;
    using core::TaskType;
    auto* gameManager = core::GameManager::instance;
    if (gameManager == nullptr) return;
    const auto& data = gameManager->gameData;

    switch (type) {
        case TaskType::CollectFishingExperience:
            PlayerPrefsUtils::SetBool(Key::taskCollectFishingExperience, true);
            break;
        case TaskType::GoThreeSea:
            PlayerPrefsUtils::SetBool(Key::taskGoThreeSea, true);
            break;
        case TaskType::HadMember:
            PlayerPrefsUtils::SetInt(Key::taskHaveMember,
                                     PlayerPrefsUtils::GetInt(Key::taskHaveMember) + 1);
            break;
        case TaskType::FishingExperience:
            PlayerPrefsUtils::SetInt(Key::taskFishingExperience, data.bookData.fishExperience);
            break;
        case TaskType::CollectStars:
            PlayerPrefsUtils::SetInt(Key::taskBookStars, data.bookData.bookStars);
            break;
        case TaskType::MemberLevel:
            if (maxLevel > PlayerPrefsUtils::GetInt(Key::taskMemberMaxLevel, 1)) {
                PlayerPrefsUtils::SetInt(Key::taskMemberMaxLevel, maxLevel);
            }
            break;
        case TaskType::UpgradeBoatLevel:
            if (maxLevel > PlayerPrefsUtils::GetInt(Key::taskBoatMaxLevel, 1)) {
                PlayerPrefsUtils::SetInt(Key::taskBoatMaxLevel, maxLevel);
            }
            break;
        default:
            break;
    }

    const auto& tasks = data.taskData.task;
    const int index = data.taskData.index;
    if (index < 0 || index >= static_cast<int>(tasks.size())) return;
    if (tasks[static_cast<std::size_t>(index)].taskType != type) return;

    const auto bump = [](const char* key) {
        PlayerPrefsUtils::SetInt(key, PlayerPrefsUtils::GetInt(key) + 1);
    };
    switch (type) {
        case TaskType::FishingNum:
            bump(Key::taskFishNum);
            break;
        case TaskType::UpgradeBoatSkill:
            bump(Key::taskUpgradeBoatSkill);
            break;
        case TaskType::Sea:
            PlayerPrefsUtils::SetBool(Key::taskGoNextSea, true);
            break;
        case TaskType::Turntable:
            bump(Key::taskRotateTurntable);
            break;
        case TaskType::UpgradeBoat:
            bump(Key::taskUpgradeBoatLevel);
            break;
        default:
            break;
    }
    RefreshTaskProgress();
}

}  // namespace rewards
