// Layouts come through the installed asset reader, includes too: on the phone that
// reader is the APK's, and no file of the path exists on disk.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/LayoutLoader.h"
#include "engine/storage/AssetDoor.h"
#include "engine/storage/BoundedJson.h"

using namespace engine;

namespace {

// Assets held in memory, under paths that exist nowhere on disk.
class MemoryAssets final : public AssetReader {
  public:
    explicit MemoryAssets(std::map<std::string, std::string> files) : files_(std::move(files)) {}
    // Counts the call before looking, so failed reads count too. A path must match a map key
    // exactly; an unknown path or an oversized file yields nullopt and fills error only when the
    // caller passed one.
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                    std::string* error) const override {
        ++reads;
        const auto it = files_.find(path);
        if (it == files_.end()) {
            if (error) *error = "no such file";
            return std::nullopt;
        }
        // The cap is inclusive: a file of exactly maxBytes is still returned.
        if (it->second.size() > maxBytes) {
            if (error) *error = "is larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        return it->second;
    }
    // Mutable because Read is const and still has to count.
    mutable int reads = 0;

  private:
    std::map<std::string, std::string> files_;
};

// Puts the file reader back after each test, whatever it installed.
struct AssetDoorTest : ::testing::Test {
    // The installed reader outlives a test body, so without this reset the next test would read
    // from the previous test's map.
    void TearDown() override { SetAssetReader(nullptr); }
};

// The include is written relative to its including file: "rows/row.json" inside
// packed/layout/main.json has to reach the reader as "packed/layout/rows/row.json", the only key
// that matches.
TEST_F(AssetDoorTest, LayoutsAndTheirIncludesAreReadThroughTheInstalledReader) {
    auto assets = std::make_shared<MemoryAssets>(std::map<std::string, std::string>{
        {"packed/layout/main.json",
         R"({"name": "main", "children": [{"include": "rows/row.json"}]})"},
        {"packed/layout/rows/row.json", R"({"name": "row"})"},
        {"packed/layout/broken.json",
         R"({"name": "broken", "children": [{"include": "none.json"}]})"},
    });
    // The test keeps its own shared_ptr, so it can still look at the read count after handing the
    // reader over.
    SetAssetReader(assets);

    const LayoutResult loaded = LoadLayoutFile("packed/layout/main.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.error->ToString();
    ASSERT_EQ(loaded.root->Children().size(), 1u);
    EXPECT_EQ(loaded.root->Children()[0]->Name(), "row");
    // One read for main.json and one for the row it includes.
    EXPECT_EQ(assets->reads, 2);

    // An include that cannot be read fails the whole layout instead of leaving a gap in the tree.
    const LayoutResult broken = LoadLayoutFile("packed/layout/broken.json");
    ASSERT_FALSE(broken.Ok());
    EXPECT_NE(broken.error->ToString().find("none.json\" cannot be read"), std::string::npos)
        << broken.error->ToString();
}

TEST_F(AssetDoorTest, JsonAssetsKeepTheJsonSizeCapAndTheReaderCanBePutBack) {
    // big.json is one byte over the cap, the smallest size that must be refused.
    SetAssetReader(std::make_shared<MemoryAssets>(std::map<std::string, std::string>{
        {"big.json", std::string(kMaxJsonFileBytes + 1, ' ')}, {"small.json", "{}"}}));
    std::string why;
    EXPECT_FALSE(ReadJsonAsset("big.json", &why));
    // The reader's own wording comes back unchanged, and the number in it shows that ReadJsonAsset
    // passed kMaxJsonFileBytes as the limit.
    EXPECT_EQ(why, "is larger than " + std::to_string(kMaxJsonFileBytes) + " bytes");
    EXPECT_EQ(ReadJsonAsset("small.json"), "{}");

    SetAssetReader(nullptr);  // the files themselves again
    // The same name was found a moment ago in memory; now it is looked up on disk, where the test
    // expects no such file.
    EXPECT_FALSE(ReadJsonAsset("small.json", &why));
    EXPECT_EQ(why, "no such file");
}

}  // namespace
