// Chooses the language (the stored choice, else the device's), loads its text table and keeps it
// for every screen; lives for the whole session, across the switch from the loading scene to the
// game.
#pragma once

namespace core {

class LanguageManager {
  public:
    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The one instance of the session, or nullptr before it exists.
    static LanguageManager* instance;
};

}  // namespace core
