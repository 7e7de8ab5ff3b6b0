/*
 * Writes two preferences and a record through one GameStores on a temporary folder, destroys it,
 * and reads the values back through a second one on the same folder. The inner scopes carry the
 * test: a GameStores is reachable through core::Services() only while it lives, and its end is the
 * one moment at which pending changes can reach the disk here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/AppServices.h"
#include "core/prefs/GameStores.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/records/Records.h"

namespace {

std::string MakeFolder() {
    std::string pattern = ::testing::TempDir() + "deepreel-stores-XXXXXX";
    // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards;
    // on failure the empty string stops the test at its first assertion.
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

// A close and a new start on the same folder: everything set before the close is
// back, though no frame ever ran the write-behind.
TEST(GameStores, ClosingAndReopeningKeepsEveryChange) {
    const std::string folder = MakeFolder();
    ASSERT_FALSE(folder.empty());
    {
        core::GameStores stores(folder);
        EXPECT_EQ(core::Services().prefs, &stores.Prefs());
        core::PlayerPrefsUtils::SetString(core::Key::money, "123456789012345678901234567890");
        core::PlayerPrefsUtils::SetBool(core::Key::isFirstGame, false);
        core::SaveRecord(core::Key::IsShowSignIn, true);
    }
    EXPECT_EQ(core::Services().prefs, nullptr);
    EXPECT_EQ(core::Services().records, nullptr);
    {
        core::GameStores stores(folder);
        EXPECT_EQ(core::PlayerPrefsUtils::GetString(core::Key::money, "0"),
                  "123456789012345678901234567890");
        EXPECT_FALSE(core::PlayerPrefsUtils::GetBool(core::Key::isFirstGame, true));
        EXPECT_TRUE(core::LoadRecord(core::Key::IsShowSignIn, false));
        EXPECT_EQ(stores.DumpPrefs()["isFirstGameBool"], "False");
        EXPECT_EQ(stores.DumpRecords()["IsShowSignIn"], true);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
