#include "ads/AdsManager.h"

namespace ads {

AdsManager* AdsManager::instance = nullptr;

AdsManager::AdsManager() {
    instance = this;
}

AdsManager::~AdsManager() {
    if (instance == this) instance = nullptr;
}

}  // namespace ads
