// The settings switches and language arrows on a small panel, and the language choice through
// the running game.
#include "app/GameManagers.h"
#include "core/SettingManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/LanguageManager.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/headless/RecordingAudioDevice.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TestFolder.h"

namespace core {
namespace {

// A settings panel with one switch of each kind, the language chooser and its buttons.
class SettingManagerTest : public testing::Test {
  protected:
    // The services come first, since the language manager built at the end needs the content
    // folder. The nodes carry the names that the manager looks up on its panel.
    void SetUp() override {
        Services().prefs = &prefs_;
        // Without the variable the path starts at the working directory, so a run by hand has to
        // begin in the source root.
        const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
        Services().contentDir = std::string(source ? source : ".") + "/content";
        engine::Node& panel = scene_.Root().CreateChild("settingPanel");
        // These two switches get a mask and a mark, which are shown while the switch is off.
        for (const char* name : {"musicSwitch", "soundSwitch"}) {
            engine::Node& toggle = panel.CreateChild(name);
            toggle.CreateChild("offMask");
            toggle.CreateChild("offMark");
        }
        // The shipped panel's kind of switch: a face and a label, no mask.
        engine::Node& shake = panel.CreateChild("shakeSwitch");
        shake.CreateChild("face").AddComponent<engine::Image>();
        shake.CreateChild("label").AddComponent<engine::Text>();
        for (const char* name : {"settingText", "musicText", "languageName"})
            panel.CreateChild(name).AddComponent<engine::Text>();
        panel.CreateChild("languageFlag").AddComponent<engine::Image>();
        // Each node is named after the operation bound to its button. One name carries the class
        // prefix and the others do not, and a click must reach the manager either way.
        for (const char* operation : {"ClickMusic", "SettingManager.ClickSound", "Left"})
            panel.CreateChild(operation).AddComponent<engine::Button>().Bind(operation, nullptr);
        context_.scene = &scene_;
        // A fixed language name keeps the starting language, index 1, independent of the machine
        // that runs the test.
        language_ = std::make_unique<LanguageManager>([] { return std::string("English"); });
    }
    // Services() outlives the fixture, so it is reset here, before prefs_ is destroyed and its
    // pointer would dangle.
    void TearDown() override { Services() = AppServices{}; }

    // Builds the game and runs Awake and Start by hand. A test that needs a stored preference has
    // to set it before this call, as the first test does with settingSound.
    SettingManager& Start() {
        game_ = app::MakeGame(context_);
        SettingManager& settings = game_->Get<core::SettingManager>();
        settings.Awake();
        settings.Start();
        return settings;
    }
    // The lookup is dereferenced at once, so the path must name a node that SetUp built.
    engine::Node& Node(const char* path) { return *scene_.Find(path); }
    engine::Button& ButtonAt(const char* path) {
        return *Node(path).GetComponent<engine::Button>();
    }

    // Members are destroyed in reverse order, so the game and the managers go before the device,
    // scene and preferences they use. Keep that in mind when moving one.
    engine::PreferenceStore prefs_;
    engine::Scene scene_;
    GameContext context_;
    // Counts the sounds played, so a test can prove silence as well as a click.
    engine::RecordingAudioDevice device_;
    AudioManager audio_{&device_, nullptr, "audio"};
    std::unique_ptr<LanguageManager> language_;  // after the content folder is known
    std::unique_ptr<Game> game_;
};

TEST_F(SettingManagerTest, StartShowsTheStoredSwitchesTextsAndLanguage) {
    // Only sound gets a stored value. Music is left unset and is expected to be on.
    PlayerPrefsUtils::SetBool(Key::settingSound, false);
    SettingManager& settings = Start();
    EXPECT_TRUE(settings.isOpenMusic);
    EXPECT_FALSE(settings.isOpenSound);
    EXPECT_FALSE(Node("settingPanel/musicSwitch/offMask").IsActiveSelf());
    EXPECT_TRUE(Node("settingPanel/soundSwitch/offMask").IsActiveSelf());
    EXPECT_TRUE(Node("settingPanel/soundSwitch/offMark").IsActiveSelf());
    EXPECT_TRUE(audio_.IsMusicPlaying());
    EXPECT_EQ(Node("settingPanel/settingText").GetComponent<engine::Text>()->text,
              language_->languageData.settingText);
    // Without this check the comparison above would also pass with two empty texts, for example if
    // no table had been loaded.
    EXPECT_FALSE(language_->languageData.settingText.empty());
    EXPECT_EQ(settings.languageIndex, static_cast<int>(LanguageType::English));
    EXPECT_EQ(Node("settingPanel/languageName").GetComponent<engine::Text>()->text, "English");
    EXPECT_EQ(Node("settingPanel/languageFlag").GetComponent<engine::Image>()->sprite,
              settings.languageIcon[1]);
}

TEST_F(SettingManagerTest, TurningMusicOffStopsItAtOnceAndOnStartsIt) {
    Start();
    ButtonAt("settingPanel/ClickMusic").Click();
    EXPECT_FALSE(audio_.IsMusicPlaying());
    // The default passed here is true, so false can only come from a value that the click stored.
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(Key::settingMusic, true));
    EXPECT_TRUE(Node("settingPanel/musicSwitch/offMark").IsActiveSelf());
    ButtonAt("settingPanel/ClickMusic").Click();
    EXPECT_TRUE(audio_.IsMusicPlaying());
    // Sound stays on throughout, so the press that stops the music clicks as well as the one that
    // starts it.
    EXPECT_EQ(device_.PlayCount("clickAudio"), 2);
}

TEST_F(SettingManagerTest, TurningSoundOffIsSilentAndTurningItOnClicks) {
    SettingManager& settings = Start();
    ButtonAt("settingPanel/SettingManager.ClickSound").Click();
    // The press that turns sound off already obeys the new state. The press that turns it on again
    // does too, and so brings the count to 1.
    EXPECT_EQ(device_.PlayCount("clickAudio"), 0);
    settings.Left();  // a button press with sound off
    EXPECT_EQ(device_.PlayCount("clickAudio"), 0);
    EXPECT_TRUE(audio_.IsMusicPlaying());
    ButtonAt("settingPanel/SettingManager.ClickSound").Click();
    EXPECT_EQ(device_.PlayCount("clickAudio"), 1);
}

TEST_F(SettingManagerTest, ASwitchWithoutMaskShowsOffOnItsFaceAndLabel) {
    Start();
    EXPECT_EQ(Node("settingPanel/shakeSwitch/label").GetComponent<engine::Text>()->text, "ON");
    // SetUp makes no button for this switch, so the operation is called directly.
    game_->Get<core::SettingManager>().ClickShake();
    EXPECT_EQ(Node("settingPanel/shakeSwitch/label").GetComponent<engine::Text>()->text, "OFF");
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(Key::settingShake, true));
    // A copy, taken before the second press changes the face. Comparing the two states with each
    // other leaves the actual shades free to change.
    const engine::Color off =
        Node("settingPanel/shakeSwitch/face").GetComponent<engine::Image>()->color;
    game_->Get<core::SettingManager>().ClickShake();
    EXPECT_FALSE(Node("settingPanel/shakeSwitch/face").GetComponent<engine::Image>()->color == off);
}

TEST_F(SettingManagerTest, ArrowsWrapAroundTheLanguages) {
    SettingManager& settings = Start();
    // Set by hand so that the test does not depend on the starting language. The five indexes run
    // from 0 to 4: left from 0 gives 4, and right from 4 gives 0.
    settings.languageIndex = 0;
    settings.Left();
    EXPECT_EQ(settings.languageIndex, 4);
    settings.Right();
    EXPECT_EQ(settings.languageIndex, 0);
    settings.languageIndex = 4;
    settings.Right();
    EXPECT_EQ(settings.languageIndex, 0);
}

// The real game, headless: the arrow's choice is stored and wins at the next start.
TEST(SettingsInTheGameTest, AnArrowChoiceIsKeptOverTheDeviceLanguage) {
    namespace fs = std::filesystem;
    const fs::path folder = testsupport::TestFolder("deepreel_lang_settings_game");
    // Clears what an aborted run may have left, since a language stored there would decide the
    // first start.
    fs::remove_all(folder);
    app::AppOptions options;
    options.headless = true;
    options.guides = false;  // the opening story would cover what these tests tap
    options.dataDir = (folder / "data").string();
    // The fixed clock and seed make the run repeatable.
    options.wallClock = 1767225600.0;
    options.seed = 3;
    {
        // Lives in an inner scope so that the app is gone before its data folder is deleted.
        app::GameApp app(options);
        app::InstallGame(app);
        ASSERT_TRUE(app.Start());
        EXPECT_EQ(Config::language, LanguageType::English);  // the headless device speaks English
        // 400 frames of 1/60 s are about 6.7 seconds of game time.
        for (int i = 0; i < 400; ++i) app.Frame(1.0f / 60.0f);  // past the loading screen
        auto& ops = app.Operations();
        ops.Call("SettingManager.Right", {});  // English -> Arabic
        EXPECT_EQ(ops.Call("SettingManager.languageIndex", {}), 2);
        // The arrow's step is visible in languageIndex; Config::language is checked after this
        // call.
        ops.Call("SettingManager.SetLanguageIsInit", {});
        EXPECT_EQ(Config::language, LanguageType::Arabic);
        // The headless device still reports English, so Arabic after the restart must come from
        // the earlier choice.
        app.Restart();
        EXPECT_EQ(Config::language, LanguageType::Arabic);
        // The loading screen speaks the chosen language from its first frame.
        const LanguageData& arabic = LanguageManager::instance->languageData;
        EXPECT_EQ(arabic.logo, "logo/logo_ar");
        const engine::Node* logo = app.GetScene().Find("loading/logo");
        const engine::Node* loading = app.GetScene().Find("loading/loadingText");
        // Asserted rather than expected, because both pointers are dereferenced below.
        ASSERT_NE(logo, nullptr);
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(logo->GetComponent<engine::Image>()->sprite, "logo/logo_ar");
        EXPECT_EQ(loading->GetComponent<engine::Text>()->text, arabic.loadingText);
        app.Shutdown();
    }
    std::error_code ignored;
    // The overload with an error code does not throw when a file cannot be removed, so a failed
    // clean-up does not fail the test.
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace core
