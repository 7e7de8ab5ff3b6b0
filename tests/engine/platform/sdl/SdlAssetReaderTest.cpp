// The phone's asset reader, on files here: SDL's streams read a relative path from the
// APK's assets on Android and as a file elsewhere, so the bytes and the errors are
// the same ones the desktop's reader gives.
#include "engine/platform/sdl/SdlAssetReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

TEST(SdlAssetReader, ReadsWholeAssetsWithinTheCapAndSaysWhyOtherwise) {
    std::random_device seed;
    const fs::path dir =
        fs::temp_directory_path() / ("deepreel_sdl_assets_" + std::to_string(seed()));
    fs::create_directories(dir);
    // Larger than one read of the stream, with every byte value in it.
    std::string bytes;
    for (int i = 0; i < 40000; ++i) bytes.push_back(static_cast<char>(i * 7));
    std::ofstream(dir / "clip.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.json", std::ios::binary);

    const auto reader = engine::sdl::CreateSdlAssetReader();
    std::string why;
    EXPECT_EQ(reader->Read((dir / "clip.bin").string(), bytes.size(), &why), bytes) << why;
    EXPECT_EQ(reader->Read((dir / "empty.json").string(), 10, &why), "");

    EXPECT_FALSE(reader->Read((dir / "clip.bin").string(), bytes.size() - 1, &why));
    EXPECT_EQ(why, "is larger than " + std::to_string(bytes.size() - 1) + " bytes");
    EXPECT_FALSE(reader->Read((dir / "none.json").string(), 10, &why));
    EXPECT_EQ(why, "no such file");
    EXPECT_FALSE(reader->Read(dir.string(), 1 << 20, &why)) << "a folder is no asset";

    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
