// Language detection, the stored choice and the text table it loads.
#include "core/LanguageManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/AppServices.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"

namespace core {
namespace {

struct DetectionCase {
    const char* deviceName;
    LanguageType expected;
};

class DetectLanguageTest : public testing::TestWithParam<DetectionCase> {};

TEST_P(DetectLanguageTest, MapsTheDeviceLanguageName) {
    EXPECT_EQ(DetectLanguage(GetParam().deviceName), GetParam().expected);
}

// "Chinese (Simplified)" shows that a name only has to contain the language word. Unlisted names
// and an empty one fall back to English.
INSTANTIATE_TEST_SUITE_P(DeviceNames, DetectLanguageTest,
                         testing::Values(DetectionCase{"Chinese", LanguageType::Chinese},
                                         DetectionCase{"Chinese (Simplified)",
                                                       LanguageType::Chinese},
                                         DetectionCase{"Arabic", LanguageType::Arabic},
                                         DetectionCase{"English", LanguageType::English},
                                         DetectionCase{"Portuguese", LanguageType::Português},
                                         DetectionCase{"Indonesian", LanguageType::Indonesia},
                                         DetectionCase{"German", LanguageType::English},
                                         DetectionCase{"", LanguageType::English},
                                         // The order of the checks decides a name that holds two.
                                         DetectionCase{"Chinese English", LanguageType::Chinese}));

TEST(LanguageConfigTest, DamagedStoredValuesGiveTheDefault) {
    // Each text is damaged in its own way: broken JSON, an array, a language out of range on
    // either side, a number stored as text, a missing flag and a flag that is not a boolean.
    for (const char* text :
         {"", "{", "[]", "{\"language\":9,\"isInit\":true}", "{\"language\":-1,\"isInit\":true}",
          "{\"language\":\"2\",\"isInit\":true}", "{\"language\":2}",
          "{\"language\":2,\"isInit\":1}"}) {
        const LanguageConfig config = ParseLanguageConfig(text);
        // One bad field discards the whole choice: a valid language 2 with a missing flag still
        // gives English, so half a record is never used.
        EXPECT_EQ(config.language, LanguageType::English) << text;
        EXPECT_FALSE(config.isInit) << text;
    }
    const LanguageConfig arabic = ParseLanguageConfig("{\"language\":2,\"isInit\":true}");
    EXPECT_EQ(arabic.language, LanguageType::Arabic);
    EXPECT_TRUE(arabic.isInit);
    EXPECT_EQ(LanguageConfigJson(arabic), "{\"language\":2,\"isInit\":true}");
}

// A memory store and the shipped text tables.
class LanguageManagerTest : public testing::Test {
  protected:
    // LanguageManager works in its constructor, so the store, clock and content folder must be
    // registered before a test creates one.
    void SetUp() override {
        Services().prefs = &prefs_;
        Services().clock = &clock_;
        // Without this variable the content folder is looked up under the current directory, so
        // the test then has to run from the source root.
        const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
        Services().contentDir = std::string(source ? source : ".") + "/content";
    }
    void TearDown() override {
        Services() = AppServices{};
        // The reading direction is kept outside the services, so resetting those does not undo it.
        // The Arabic case would otherwise leave it on for later tests.
        engine::SetRightToLeftInterface(false);
    }

    engine::PreferenceStore prefs_;
    engine::Clock clock_;
};

TEST_F(LanguageManagerTest, FirstStartFollowsTheDeviceAndStoresNothing) {
    // Construction does all the work: it asks the given function for the device language, loads
    // that text table, sets the frame rate and registers the instance.
    LanguageManager manager([] { return std::string("Chinese"); });
    EXPECT_EQ(LanguageManager::instance, &manager);
    EXPECT_EQ(Config::language, LanguageType::Chinese);
    EXPECT_EQ(manager.languageData.logo, "logo/logo_cn");
    // The detected language is not stored; if it were, it would look like a choice and hide a
    // later change of the device language.
    EXPECT_FALSE(prefs_.HasKey(Key::languageConfig));
    EXPECT_EQ(clock_.TargetFrameRate(), 60);
}

TEST_F(LanguageManagerTest, BeforeAnyChoiceTheDeviceDecidesAtEveryStart) {
    std::string device = "English";
    {
        // The inner scope destroys the first manager before the second exists, as between two runs
        // of the game. The store stays, so anything the first had written would reach the second.
        LanguageManager first([&] { return device; });
    }
    device = "Portuguese";
    LanguageManager second([&] { return device; });
    EXPECT_EQ(Config::language, LanguageType::Português);
}

TEST_F(LanguageManagerTest, AChosenLanguageWinsOverTheDeviceAtTheNextStart) {
    {
        LanguageManager first([] { return std::string("English"); });
        // The second value is isInit. It marks the language as chosen, which is what makes the
        // stored language win over detection.
        first.languageConfig = {LanguageType::Arabic, true};
        // Saving also applies the choice: Config changes at once, before any restart.
        first.SaveLanguageConfig();
        EXPECT_EQ(Config::language, LanguageType::Arabic);
    }
    LanguageManager next([] { return std::string("English"); });
    EXPECT_EQ(Config::language, LanguageType::Arabic);
    EXPECT_TRUE(engine::IsRightToLeftInterface());  // every text of the game reads from the right
    EXPECT_TRUE(next.languageConfig.isInit);
    EXPECT_FALSE(next.languageData.loadingText.empty());
}

TEST_F(LanguageManagerTest, ADamagedStoredChoiceFallsBackToTheDevice) {
    // The JSON breaks off in the middle, so parsing gives isInit as false and the device language
    // decides.
    PlayerPrefsUtils::SetString(Key::languageConfig, "{\"language\":");
    LanguageManager manager([] { return std::string("Indonesian"); });
    EXPECT_EQ(Config::language, LanguageType::Indonesia);
    EXPECT_FALSE(manager.languageData.loadingText.empty());
}

}  // namespace
}  // namespace core
