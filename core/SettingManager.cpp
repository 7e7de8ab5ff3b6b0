/*
 * Runs the settings panel: clicks and scripts change three on/off settings and the language, the
 * store keeps them, and the panel is redrawn from the members. Awake finds the panel and
 * subscribes to language changes; Start then reads the saved values, draws them and binds the
 * buttons, so it relies on Awake having run. A click flips a member, stores it, then redraws. An
 * arrow moves languageIndex, SetLanguageIsInit turns that into the stored language, and the
 * published event brings control back here to redraw. Nodes are looked up by name at each use, and
 * a missing one is skipped.
 */
#include "core/SettingManager.h"

#include <string_view>

#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/LanguageManager.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"

namespace core {
namespace {

// Bounds the casts between languageIndex and LanguageType in both directions. It has to agree with
// the length of the two lists below.
constexpr int kLanguageCount = 5;

// The running game's settings, for scripts; set at wake, cleared when it goes.
SettingManager* current = nullptr;

// Each language named in its own words, so a player who cannot read the current one still
// finds theirs; the flags are the art's.
const std::vector<std::string> kLanguageNames{"中文", "English", "العربية", "Português",
                                              "Bahasa Indonesia"};
// Paired with the names by position, and both are indexed by the LanguageType value: index 1 is
// "English" with "flag/en". Reordering one list alone would show the wrong flag.
const std::vector<std::string> kLanguageFlags{"flag/cn", "flag/en", "flag/ar", "flag/pt",
                                              "flag/id"};
// A switch without an off mask shows its state on its face and label instead.
constexpr engine::Color kSwitchOn{0.247f, 0.725f, 0.314f, 1.0f};   // #3FB950
constexpr engine::Color kSwitchOff{0.431f, 0.463f, 0.506f, 1.0f};  // #6E7681

// Accepts a bare or a prefixed name: both "Left" and "SettingManager.Left" match "Left".
bool Matches(const std::string& operation, std::string_view name) {
    if (operation == name) return true;
    constexpr std::string_view kPrefix = "SettingManager.";
    // The length test comes first because substr throws when its start lies past the end. For
    // "Left" the total must be 15 + 4 = 19, so shorter texts stop here.
    return operation.size() == kPrefix.size() + name.size() &&
           std::string_view(operation).substr(0, kPrefix.size()) == kPrefix &&
           std::string_view(operation).substr(kPrefix.size()) == name;
}

// Depth first, the node itself before its children. The child list is being iterated during the
// calls, so visit must not add or remove nodes.
template <class F>
void ForEachButton(engine::Node& node, const F& visit) {
    if (auto* button = node.GetComponent<engine::Button>()) visit(*button);
    for (const auto& child : node.Children()) ForEachButton(*child, visit);
}

}  // namespace

// The lists are copied into public members, so the arrows wrap by the member's length, not by
// kLanguageCount.
SettingManager::SettingManager(core::Game& game)
    : core::Manager(game), languageText(kLanguageNames), languageIcon(kLanguageFlags) {}

// After a restart a newer manager may already have put itself in current; only the manager still
// registered there clears it.
SettingManager::~SettingManager() {
    if (current == this) current = nullptr;
}

void SettingManager::Awake() {
    current = this;
    // RefreshAllTextForLanguage publishes this event, so an arrow press redraws the panel along
    // the same path as any other publisher. The callback captures this, so the subscription is
    // held as a member and goes with the manager.
    languageSubscription_ =
        game_.Events().languageChanged.Subscribe(SubscriberOrder::Settings, [this] {
            InitLanguage();
            RefreshSettingText();
        });
    // Without a panel the handle stays empty, and Panel then returns nullptr for every name.
    if (engine::Node* panel = game_.Scene().Root().FindDeep("settingPanel")) {
        settingPanel = panel->Handle();
    }
}

void SettingManager::Start() {
    InitLanguage();
    InitSetting();
    RefreshSettingText();
    BindButtons();
}

engine::Node* SettingManager::Panel(const char* name) const {
    engine::Node* panel = settingPanel.Get();
    return panel ? panel->FindDeep(name) : nullptr;
}

void SettingManager::SetLabel(const char* name, const std::string& text) const {
    if (engine::Node* node = Panel(name)) {
        if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
    }
}

// Works in one of two ways. With an offMask or offMark child, even just one of them, that child is
// active exactly while the setting is off, and face and label stay untouched. With neither, the
// face colour and the label's word carry the state.
void SettingManager::ShowSwitch(const char* name, bool isOn) const {
    engine::Node* toggle = Panel(name);
    if (!toggle) return;
    engine::Node* mask = toggle->FindDeep("offMask");
    engine::Node* mark = toggle->FindDeep("offMark");
    if (mask) mask->SetActive(!isOn);
    if (mark) mark->SetActive(!isOn);
    if (mask || mark) return;
    if (engine::Node* face = toggle->Find("face")) {
        if (auto* image = face->GetComponent<engine::Image>())
            image->color = isOn ? kSwitchOn : kSwitchOff;
    }
    const LanguageManager* language = LanguageManager::instance;
    engine::Node* label = toggle->Find("label");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    // The word comes from the loaded text table, so without a language manager the label keeps its
    // text while the face colour still changes.
    if (text && language) {
        text->SetText(isOn ? language->languageData.switchOn : language->languageData.switchOff);
    }
}

// Binds the buttons that exist at this moment; Start is the one caller, so a button added to the
// panel later gets no handler from here. Buttons with other operation names are left alone.
void SettingManager::BindButtons() {
    engine::Node* panel = settingPanel.Get();
    if (!panel) return;
    ForEachButton(*panel, [this](engine::Button& button) {
        const std::string& operation = button.Operation();
        if (Matches(operation, "ClickMusic")) button.SetHandler([this] { ClickMusic(); });
        if (Matches(operation, "ClickSound")) button.SetHandler([this] { ClickSound(); });
        if (Matches(operation, "ClickShake")) button.SetHandler([this] { ClickShake(); });
        // An arrow applies the language it lands on at once.
        if (Matches(operation, "Left")) {
            button.SetHandler([this] {
                Left();
                SetLanguageIsInit();
            });
        }
        if (Matches(operation, "Right")) {
            button.SetHandler([this] {
                Right();
                SetLanguageIsInit();
            });
        }
    });
}

// Overwrites the three members from the store, so calling it again from a script drops a value
// that was changed in memory but not stored. Refreshing the music here also brings playback in
// line with the setting at start.
void SettingManager::InitSetting() {
    isOpenMusic = PlayerPrefsUtils::GetBool(Key::settingMusic, true);
    RefreshMusic();
    isOpenSound = PlayerPrefsUtils::GetBool(Key::settingSound, true);
    RefreshSound();
    isOpenShake = PlayerPrefsUtils::GetBool(Key::settingShake, true);
    RefreshShake();
}

void SettingManager::RefreshMusic() {
    ShowSwitch("musicSwitch", isOpenMusic);
    if (AudioManager::instance) AudioManager::instance->CheckBackgroundMusic();
}

void SettingManager::RefreshSound() {
    ShowSwitch("soundSwitch", isOpenSound);
}

void SettingManager::RefreshShake() {
    ShowSwitch("shakeSwitch", isOpenShake);
}

// Keeps the existing labels when no language manager runs. The switches are redrawn with
// ShowSwitch and not through RefreshMusic, so a change of language doesn't touch playback.
void SettingManager::RefreshSettingText() {
    const LanguageManager* language = LanguageManager::instance;
    if (!language) return;
    const LanguageData& data = language->languageData;
    // Falls back to "title" only when the panel has no "settingText" node, so a layout with both
    // changes just the first.
    SetLabel(Panel("settingText") ? "settingText" : "title", data.settingText);
    SetLabel("musicText", data.musicText);
    SetLabel("soundText", data.soundText);
    SetLabel("shakeText", data.shakeText);
    SetLabel("languageText", data.languageText);
    // The switches name their state in the language too.
    ShowSwitch("musicSwitch", isOpenMusic);
    ShowSwitch("soundSwitch", isOpenSound);
    ShowSwitch("shakeSwitch", isOpenShake);
}

// The new value is stored before RefreshMusic, because CheckBackgroundMusic is given no argument
// and has to find the state already in place.
void SettingManager::ClickMusic() {
    isOpenMusic = !isOpenMusic;
    PlayerPrefsUtils::SetBool(Key::settingMusic, isOpenMusic);
    PlayClickSound();
    RefreshMusic();
}

void SettingManager::ClickSound() {
    isOpenSound = !isOpenSound;
    PlayerPrefsUtils::SetBool(Key::settingSound, isOpenSound);
    PlayClickSound();  // after the store: turning sound off is already silent
    RefreshSound();
}

void SettingManager::ClickShake() {
    isOpenShake = !isOpenShake;
    PlayerPrefsUtils::SetBool(Key::settingShake, isOpenShake);
    PlayClickSound();
    RefreshShake();
}

// Moves the index only; nothing is drawn or stored until SetLanguageIsInit runs. The button
// handler makes both calls, while the script operation of this name makes just this one.
void SettingManager::Left() {
    PlayClickSound();
    const int count = static_cast<int>(languageText.size());
    if (count == 0) return;
    // With five languages, 3 goes to 2 and 0 wraps to 4.
    languageIndex = languageIndex <= 0 ? count - 1 : languageIndex - 1;
}

void SettingManager::Right() {
    PlayClickSound();
    const int count = static_cast<int>(languageText.size());
    if (count == 0) return;
    // The mirror of Left: with five languages, 3 goes to 4 and 4 wraps to 0.
    languageIndex = languageIndex >= count - 1 ? 0 : languageIndex + 1;
}

void SettingManager::InitLanguage() {
    const int language = static_cast<int>(Config::language);
    // A value outside the five leaves languageIndex as it was, so the panel goes on showing the
    // previous entry.
    if (language >= 0 && language < kLanguageCount) languageIndex = language;
    const auto index = static_cast<std::size_t>(languageIndex);
    if (engine::Node* flag = Panel("languageFlag"); flag && index < languageIcon.size()) {
        if (auto* image = flag->GetComponent<engine::Image>()) image->sprite = languageIcon[index];
    }
    if (index < languageText.size()) SetLabel("languageName", languageText[index]);
}

// The order matters: the config is filled before it is saved, saving reloads the text table, and
// only then are the screens told, so they read the new texts. Without a language manager nothing
// is changed or stored.
void SettingManager::SetLanguageIsInit() {
    LanguageManager* language = LanguageManager::instance;
    if (!language) return;
    language->languageConfig.isInit = true;
    // languageIndex is public, so it is checked before the cast. If it is out of range,
    // Config::language stays, and the language already in use is stored as the player's choice.
    if (languageIndex >= 0 && languageIndex < kLanguageCount) {
        Config::language = static_cast<LanguageType>(languageIndex);
    }
    language->languageConfig.language = Config::language;
    language->SaveLanguageConfig();
    // The screen turns with the language before it is re-texted: Arabic mirrors it.
    game_.Scene().SetRightToLeft(engine::IsRightToLeftInterface());
    RefreshAllTextForLanguage();
}

void SettingManager::RefreshAllTextForLanguage() {
    // This panel first (it subscribed at wake), then every screen that keeps texts on show,
    // in the order of core/events/SubscriberOrder.h.
    game_.Events().languageChanged.Publish();
}

void RegisterSettingOperations(engine::script::OperationRegistry& operations) {
    // Wraps an action so that current is read when the operation runs, not when it is registered.
    // One registration thus serves successive managers, and does nothing while there is none.
    const auto with = [](auto action) {
        return [action] {
            if (current) action(*current);
        };
    };
    operations.Add("SettingManager.ClickMusic", with([](SettingManager& s) { s.ClickMusic(); }));
    operations.Add("SettingManager.ClickSound", with([](SettingManager& s) { s.ClickSound(); }));
    operations.Add("SettingManager.ClickShake", with([](SettingManager& s) { s.ClickShake(); }));
    operations.Add("SettingManager.Left", with([](SettingManager& s) { s.Left(); }));
    operations.Add("SettingManager.Right", with([](SettingManager& s) { s.Right(); }));
    operations.Add("SettingManager.InitLanguage",
                   with([](SettingManager& s) { s.InitLanguage(); }));
    operations.Add("SettingManager.InitSetting", with([](SettingManager& s) { s.InitSetting(); }));
    operations.Add("SettingManager.SetLanguageIsInit",
                   with([](SettingManager& s) { s.SetLanguageIsInit(); }));
    operations.Add("SettingManager.RefreshAllTextForLanguage",
                   with([](SettingManager& s) { s.RefreshAllTextForLanguage(); }));
    // Gives -1 while no manager is running, which can't be confused with the first language at 0.
    operations.Add("SettingManager.languageIndex",
                   [] { return current ? current->languageIndex : -1; });
}

}  // namespace core
