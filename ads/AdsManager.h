// Asks the ad network for rewarded and interstitial ads by purpose and hands each grant to the
// feature that asked; lives for the whole session.
#pragma once

namespace ads {

class AdsManager {
  public:
    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // The one instance of the session, or nullptr before it exists.
    static AdsManager* instance;
};

}  // namespace ads
