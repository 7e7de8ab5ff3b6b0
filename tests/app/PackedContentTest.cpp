// The phone reads its content from what android/app/build.gradle packs into the APK:
// content/ less the patterns of android/content-excludes.txt. Every asset the game
// reads while it visits each panel of the tour, and every sprite those panels show,
// must be among the packed files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/Tour.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetDoor.h"
#include "tests/app/TourSteps.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Reads the files, as the desktop does, and remembers every path asked for.
class RecordingAssets final : public engine::AssetReader {
  public:
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                    std::string* error) const override {
        {
            // The path is noted before the read, so a file that is asked for but cannot be read
            // counts too. The lock covers only the set; the read itself runs outside it, and
            // threads loading assets do not wait for each other's files.
            std::lock_guard<std::mutex> guard(lock_);
            paths_.insert(path);
        }
        return files_.Read(path, maxBytes, error);
    }
    // Hands out a copy made under the lock, so the caller can walk it while reads go on.
    std::set<std::string> Paths() const {
        std::lock_guard<std::mutex> guard(lock_);
        return paths_;
    }

  private:
    engine::FileAssetReader files_;
    mutable std::mutex lock_;
    // Mutable because the reader interface declares Read as const, yet each call has to add to the
    // set.
    mutable std::set<std::string> paths_;
};

// Gradle's patterns as the packing uses them: "**/" matches any folders in front,
// "/**" anything below, otherwise the whole relative path.
bool Excluded(const std::string& path, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        if (pattern.ends_with("/**") && path.starts_with(pattern.substr(0, pattern.size() - 2)))
            return true;
        if (pattern.starts_with("**/")) {
            const std::string name = pattern.substr(3);
            if (path == name || path.ends_with("/" + name)) return true;
        }
        // Any other pattern is compared as plain text. A wildcard form beyond the two above has to
        // be added here before the exclude list can use it.
        if (path == pattern) return true;
    }
    return false;
}

// A file that cannot be opened gives an empty text, which makes the search in build.gradle below
// fail.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PackedContent, ThePackingRulesReadAsGradleReadsThem) {
    const std::vector<std::string> patterns = {"README.md", "**/README.md", "layout/tools/**"};
    EXPECT_TRUE(Excluded("README.md", patterns));
    EXPECT_TRUE(Excluded("art/fish/README.md", patterns));
    EXPECT_TRUE(Excluded("layout/tools/make_layouts.py", patterns));
    EXPECT_FALSE(Excluded("layout/main.json", patterns));
    EXPECT_FALSE(Excluded("layout/toolsbar.json", patterns));
    EXPECT_FALSE(Excluded("art/fish/NOTREADME.md", patterns));
}

TEST(PackedContent, EveryAssetTheGameReadsIsPackedIntoTheApk) {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "DEEPREEL_SOURCE_DIR is not set";
    const fs::path root(source);
    // The test applies the exclude list itself and does not run Gradle, so this check is what ties
    // its result to the real packing.
    ASSERT_NE(ReadText(root / "android/app/build.gradle").find("content-excludes.txt"),
              std::string::npos)
        << "the packing no longer reads android/content-excludes.txt";
    std::vector<std::string> patterns;
    std::istringstream lines(ReadText(root / "android/content-excludes.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] != '#') patterns.push_back(line);
    }
    const fs::path content = root / "content";
    std::set<std::string> packed;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file()) continue;
        // Relative to content/ and with forward slashes on every platform, the form the patterns
        // are written in.
        const std::string relative = entry.path().lexically_relative(content).generic_string();
        if (!Excluded(relative, patterns)) packed.insert(relative);
    }

    // Shared, because the test still reads the recorded paths after the app is gone and the reader
    // has been replaced. It is installed before the app is built so that the earliest reads are
    // recorded as well.
    auto assets = std::make_shared<RecordingAssets>();
    engine::SetAssetReader(assets);
    const fs::path folder = testsupport::TestFolder("deepreel_packed_content");
    fs::remove_all(folder);
    AppOptions options;
    options.headless = true;
    options.contentDir = content.string();
    options.dataDir = (folder / "data").string();
    options.wallClock = 1767225600.0;
    options.seed = 5;
    options.frameSeconds = 1.0f / 60.0f;
    options.guides = false;
    std::set<std::string> sprites;
    {
        GameApp app(options);
        InstallGame(app);
        ASSERT_TRUE(app.Start());
        const auto collectSprites = [&] {
            // A std::function rather than a plain lambda, since it calls itself for each child.
            // Images without a sprite name or with another shape need no file and are passed over.
            std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
                if (const auto* image = node.GetComponent<engine::Image>();
                    image && !image->sprite.empty() && image->shape == engine::ImageShape::Sprite)
                    sprites.insert(image->sprite);
                for (const auto& child : node.Children()) visit(*child);
            };
            visit(app.GetScene().Root());
        };
        tourtest::AdvanceFrames(app, 8.0f, *options.frameSeconds);
        // Sprites are collected while the stop is open and has had its settling time; after the
        // closing steps its panel may be gone. The 0.7 seconds afterwards let it leave before the
        // next stop opens.
        for (const TourStop& stop : TourStops()) {
            for (const nlohmann::json& open : stop.open) tourtest::CallTourStep(app, open);
            tourtest::AdvanceFrames(app, stop.settleSeconds, *options.frameSeconds);
            collectSprites();
            for (const nlohmann::json& close : stop.close) tourtest::CallTourStep(app, close);
            tourtest::AdvanceFrames(app, 0.7f, *options.frameSeconds);
        }
        app.Shutdown();
    }
    // The reader is global to the process, so the recorder is taken out before other tests run.
    engine::SetAssetReader(nullptr);
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    const std::string prefix = content.string() + "/";
    std::size_t checked = 0;
    for (const std::string& path : assets->Paths()) {
        // Stops the test at the first foreign path, because cutting off the prefix below makes
        // sense only when it is there. The slash in the prefix keeps out a sibling folder whose
        // name merely starts with "content".
        ASSERT_TRUE(path.starts_with(prefix)) << path << " is read from outside the content root";
        // Normalising folds "layout/./main.json" into "layout/main.json"; the packed names come
        // from walking the folder and hold no such detours.
        const std::string relative =
            fs::path(path.substr(prefix.size())).lexically_normal().generic_string();
        EXPECT_TRUE(packed.count(relative)) << relative << " is read but not packed";
        ++checked;
    }
    for (const std::string& sprite : sprites) {
        // A sprite may be named with or without its extension. With one, the exact file under art/
        // must be packed; without one, either the .svg or the .png will do.
        const bool named = sprite.ends_with(".svg") || sprite.ends_with(".png");
        EXPECT_TRUE(named ? packed.count("art/" + sprite)
                          : packed.count("art/" + sprite + ".svg") ||
                                packed.count("art/" + sprite + ".png"))
            << "sprite " << sprite << " is shown but not packed";
    }
    // The game data, the scene records, a text table and the layouts at the least.
    EXPECT_GT(checked, 10u);
    // Without a lower bound, a tour that opened nothing would leave the loop above empty and the
    // test would pass.
    EXPECT_GT(sprites.size(), 50u);
}

}  // namespace
}  // namespace app
