#include "ads/AdRegistration.h"

#include "ads/AdsManager.h"

namespace ads {

AdRegistration& AdRegistration::operator=(AdRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        ads_ = std::exchange(other.ads_, nullptr);
        slot_ = std::exchange(other.slot_, -1);
        serial_ = std::exchange(other.serial_, 0u);
    }
    return *this;
}

void AdRegistration::Reset() {
    // The session's ad manager may have gone first: only the running one is told.
    if (ads_ != nullptr && ads_ == AdsManager::instance) ads_->Unregister(slot_, serial_);
    ads_ = nullptr;
}

}  // namespace ads
