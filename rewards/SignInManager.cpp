#include "rewards/SignInManager.h"

#include "core/data/RecordJson.h"
#include "core/prefs/Key.h"
#include "core/records/Records.h"

namespace rewards {

void SignInManager::Awake() {
    const auto stored = core::Records().Get(core::Key::SignInData);
    if (stored.is_object()) core::OverlayRecordJson(signInData, stored, core::Key::SignInData);
}

void SignInManager::ResetSignInData() {
    signInData.index = 0;
    signInData.signInTime = 0;
    for (auto& day : signInData.data) day.isReceived = false;
    SaveSignData();
}

void SignInManager::SaveSignData() {
    core::Records().Set(core::Key::SignInData, core::RecordToJson(signInData));
}

}  // namespace rewards
