#include "rewards/BagManager.h"

#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "progression/SkillsUtils.h"

namespace rewards {

void BagManager::AddBagData(core::BagItemType type, core::FishBookType fishBookType, int bookIndex,
                            int multiple, int memberIndex, bool gainTakeEffect,
                            core::GainType gainType) {
    auto* gameManager = core::GameManager::instance;
    if (gameManager == nullptr) return;
    using core::BagItemType;
    using core::Config;
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    core::BagItemData item;
    item.type = type;
    switch (type) {
        case BagItemType::Money:
            item.moneyValue = progression::SkillsUtils::GetPackageValue(moneyBoxMultiple);
            break;
        case BagItemType::GoodLevel1:
            item.openTime = now + Config::openGood1BoxTime;
            break;
        case BagItemType::GoodLevel2:
            item.openTime = now + Config::openGood2BoxTime;
            break;
        case BagItemType::GoodLevel3:
            item.openTime = now + Config::openGood3BoxTime;
            break;
        case BagItemType::Book:
            item.fishBookType = fishBookType;
            item.bookIndex = bookIndex;
            break;
        case BagItemType::IncomeDouble:
            item.incomeMultiple = multiple;
            item.openTime = now + Config::turntableIncomeTime;
            break;
        case BagItemType::Member:
            item.memberIndex = memberIndex;
            item.openTime = now + Config::newMemberTime;
            break;
        case BagItemType::AdsGain:
            item.gainTakeEffect = gainTakeEffect;
            item.gainType = gainType;
            item.openTime = now + static_cast<std::int64_t>(Config::adsGainContinuousTime * 60);
            isHaveAdsGain = true;
            break;
        default:
            break;
    }
    gameManager->gameData.bagData.data.push_back(std::move(item));
    gameManager->SaveGameData();
}

}  // namespace rewards
