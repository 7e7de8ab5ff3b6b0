// The settings panel: the music, sound and vibration switches and the language arrows.
//
// The panel comes from the screen layout; these are the names looked up below "settingPanel":
//   settingText (or "title"), musicText, soundText, shakeText, languageText   labels (Text)
//   musicSwitch, soundSwitch, shakeSwitch   each with "offMask" and "offMark" children, shown
//                                           exactly when that setting is off; a switch without
//                                           them greys its "face" and reads "OFF" on its "label"
//   languageName (Text), languageFlag (Image)   the language shown by the arrows
// and the buttons bound by operation name: ClickMusic, ClickSound, ClickShake, Left, Right
// (with or without the "SettingManager." prefix). A node that is missing is skipped, so the
// settings still work (and scripts can call them) before the panel exists.
#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "core/events/Event.h"
#include "engine/scene/Node.h"

namespace engine::script {
class OperationRegistry;
}

namespace core {

class SettingManager : public core::Manager {
  public:
    explicit SettingManager(core::Game& game);
    ~SettingManager() override;

    void Awake() override;
    // InitLanguage, InitSetting, RefreshSettingText, then binds the panel's buttons.
    void Start() override;

    // --- sound and vibration ---------------------------------------------------------
    // Reads the three switches from the store (default on) and refreshes each.
    void InitSetting();
    // Shows the music switch; also starts or stops the music to match it.
    void RefreshMusic();
    void RefreshSound();
    void RefreshShake();
    // The panel's title and labels in the current language.
    void RefreshSettingText();
    // Flip a switch, store it, click (subject to the sound switch as just stored) and refresh.
    void ClickMusic();
    void ClickSound();
    void ClickShake();

    // --- language --------------------------------------------------------------------
    // Click, then step languageIndex back / forward through languageText, wrapping.
    void Left();
    void Right();
    // Shows the name and flag of Config::language (when it is one of the five).
    void InitLanguage();
    // Makes the shown language the chosen one: stored, its table loaded, screens re-texted.
    void SetLanguageIsInit();
    // Re-texts the settings panel and every screen that keeps texts on show.
    void RefreshAllTextForLanguage();

    bool isOpenMusic = true;
    bool isOpenSound = true;
    bool isOpenShake = true;
    // The language names and flag sprites shown by the arrows, in LanguageType order.
    std::vector<std::string> languageText;
    std::vector<std::string> languageIcon;
    int languageIndex = 0;
    engine::NodeHandle settingPanel;

  private:
    core::Subscription languageSubscription_;
    engine::Node* Panel(const char* name) const;
    void SetLabel(const char* name, const std::string& text) const;
    void ShowSwitch(const char* name, bool isOn) const;
    void BindButtons();
};

// Script access to the settings of the running game ("SettingManager.ClickMusic", ...).
void RegisterSettingOperations(engine::script::OperationRegistry& operations);

}  // namespace core
