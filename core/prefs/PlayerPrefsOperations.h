// Makes the preference operations callable from scenario scripts as
// "PlayerPrefsUtils.<Operation>" (both forms of the Get operations, told apart by
// their argument count), plus "PlayerPrefs.HasKey", "PlayerPrefs.DeleteKey",
// "PlayerPrefs.DeleteAll" and "PlayerPrefs.Flush" on the store itself.
#pragma once

namespace engine::script {
class OperationRegistry;
}

namespace core {

// Registers them all; the app calls this once at start.
void RegisterPlayerPrefsOperations(engine::script::OperationRegistry& registry);

}  // namespace core
