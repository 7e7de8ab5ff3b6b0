// What a feature registers with the ad service for one purpose, and the handle that keeps it
// registered: the grant to run when the ad is earned, the operation its watch-an-ad button is
// bound to, and the feature's own refresh of that button. The service knows no feature: each
// registers its purposes when it wakes, and its registration ends with it.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "ads/AdTypes.h"

namespace ads {

class AdsManager;

struct AdUse {
    // Pays the purpose when its ad was earned.
    std::function<void()> grant;
    // The operation (without class prefix) of the buttons that ask for this purpose's
    // rewarded ad; empty when it has none. Those buttons are enabled only while an ad is loaded.
    std::string_view buttonOperation;
    // The feature's own refresh of its ad buttons after the service's (may be empty).
    std::function<void()> refreshButtons;
};

// Ends the registration when it goes (unless a later one took the purpose over).
class AdRegistration {
  public:
    AdRegistration() = default;
    AdRegistration(AdsManager* ads, int slot, unsigned serial)
        : ads_(ads), slot_(slot), serial_(serial) {}
    ~AdRegistration() { Reset(); }
    AdRegistration(AdRegistration&& other) noexcept { *this = std::move(other); }
    AdRegistration& operator=(AdRegistration&& other) noexcept;
    AdRegistration(const AdRegistration&) = delete;
    AdRegistration& operator=(const AdRegistration&) = delete;

    void Reset();

  private:
    AdsManager* ads_ = nullptr;
    int slot_ = -1;
    unsigned serial_ = 0;
};

}  // namespace ads
