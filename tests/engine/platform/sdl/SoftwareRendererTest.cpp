// Renders small scenes through the SDL software renderer into PNG files and reads
// the pixels back. Needs no display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// A scene file fixture: a content folder with one red sprite, and a place for shots.
class SoftwareRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("deepreel_render_" + std::to_string(SDL_GetTicks64()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_ / "content" / "art");
        std::ofstream(folder_ / "content" / "art" / "dot.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
               "<rect width='10' height='10' fill='#ff0000'/></svg>";
        renderer_ = sdl::CreateSoftwareRenderer((folder_ / "content").string());
    }
    void TearDown() override {
        renderer_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A node covering the canvas rect [x, x + w] x [y, y + h].
    static Node& Box(Scene& scene, const char* name, float x, float y, float w, float h) {
        Node& node = scene.Root().CreateChild(name);
        node.EnsureRect();
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition({x, y});
        node.SetSizeDelta({w, h});
        return node;
    }

    std::string Shot(const Scene& scene, const char* file) {
        const std::string path = (folder_ / file).string();
        std::string error;
        EXPECT_TRUE(renderer_->RenderToPng(scene, 540, 960, path, &error)) << error;
        return path;
    }

    static Rgb Pixel(SDL_Surface* surface, int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    fs::path folder_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(SoftwareRendererTest, WritesAPngWithTheSpriteTheShapeThePlaceholderAndTheText) {
    Scene scene;
    Box(scene, "water", 0, 0, 1080, 1920).AddComponent<Image>().color = {0.0f, 0.0f, 0.2f, 1.0f};
    Box(scene, "sprite", 100, 1500, 200, 200).AddComponent<Image>().sprite = "dot";
    Box(scene, "shape", 400, 1500, 200, 200).AddComponent<Image>().color = {0, 1, 0, 1};
    Box(scene, "missing", 700, 1500, 200, 200).AddComponent<Image>().sprite = "nowhere/fish";
    auto& text = Box(scene, "label", 0, 800, 1080, 200).AddComponent<Text>();
    text.SetText("Deep Reel");
    text.fontSize = 100.0f;

    const std::string path = Shot(scene, "scene.png");
    ASSERT_GT(fs::file_size(path), 0u);
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // Canvas units are halved and y flips: canvas (200, 1600) is pixel (100, 160).
    const Rgb sprite = Pixel(png, 100, 160);
    EXPECT_GT(sprite.r, 200);
    EXPECT_LT(sprite.g, 50);
    const Rgb shape = Pixel(png, 250, 160);
    EXPECT_GT(shape.g, 200);
    EXPECT_LT(shape.r, 50);
    const Rgb placeholder = Pixel(png, 400, 160);
    EXPECT_GT(placeholder.r, 200);
    EXPECT_GT(placeholder.b, 200);
    EXPECT_LT(placeholder.g, 50);

    if (fs::exists("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")) {
        int bright = 0;
        for (int y = 460; y < 520; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgb p = Pixel(png, x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
            }
        }
        EXPECT_GT(bright, 200) << "the text left no white pixels";
    }
    SDL_FreeSurface(png);
}

TEST_F(SoftwareRendererTest, FlippedAndRotatedSpritesSampleTheRightSide) {
    std::ofstream(folder_ / "content" / "art" / "halves.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
           "<rect width='10' height='10' fill='#ff0000'/><rect x='10' width='10' height='10' "
           "fill='#0000ff'/></svg>";
    Scene scene;
    Box(scene, "plain", 0, 1400, 400, 200).AddComponent<Image>().sprite = "halves";
    auto& flipped = Box(scene, "flipped", 0, 1000, 400, 200).AddComponent<Image>();
    flipped.sprite = "halves";
    flipped.flipX = true;
    Node& turned = Box(scene, "turned", 500, 600, 400, 200);
    turned.SetLocalRotation(180.0f);  // about its bottom-left pivot: lands at 100..500 x 400..600
    turned.AddComponent<Image>().sprite = "halves";
    SDL_Surface* png = IMG_Load(Shot(scene, "halves.png").c_str());
    ASSERT_NE(png, nullptr);
    // Left quarter of each quad, in pixels: canvas (100, y) is pixel (50, (1920 - y) / 2).
    EXPECT_GT(Pixel(png, 50, 250).r, 200);   // plain: red on the left
    EXPECT_GT(Pixel(png, 50, 450).b, 200);   // flipped: blue on the left
    EXPECT_GT(Pixel(png, 75, 710).b, 200);   // turned half a circle: blue on the left
    SDL_FreeSurface(png);
}

TEST_F(SoftwareRendererTest, ColourMarkupColoursItsPartOfTheText) {
    if (!fs::exists("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"))
        GTEST_SKIP() << "no font";
    Scene scene;
    auto& text = Box(scene, "label", 0, 800, 1080, 200).AddComponent<Text>();
    text.SetText("<color=#ff0000>RED</color> <color=#0000ff>BLUE</color>");
    text.fontSize = 120.0f;
    const std::string path = Shot(scene, "markup.png");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    int red = 0, blue = 0, leftRed = 0;
    for (int y = 440; y < 540; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Rgb p = Pixel(png, x, y);
            if (p.r > 180 && p.g < 60 && p.b < 60) {
                ++red;
                if (x < 270) ++leftRed;
            }
            if (p.b > 180 && p.r < 60 && p.g < 60) ++blue;
        }
    }
    SDL_FreeSurface(png);
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_EQ(leftRed, red) << "the red run comes first, on the left";
}

TEST_F(SoftwareRendererTest, AMissingSpriteLogsOneLineHoweverOftenItIsDrawn) {
    int lines = 0;
    const LogSink previous = SetLogSink([&lines](LogLevel, std::string_view message) {
        if (message.find("sprite not found") != std::string_view::npos) ++lines;
    });
    Scene scene;
    Box(scene, "a", 0, 0, 100, 100).AddComponent<Image>().sprite = "gone";
    Box(scene, "b", 200, 0, 100, 100).AddComponent<Image>().sprite = "gone";
    Shot(scene, "one.png");
    Shot(scene, "two.png");
    SetLogSink(previous);
    EXPECT_EQ(lines, 1);
}

TEST_F(SoftwareRendererTest, ABrokenSvgAndAnUnwritablePathFailCleanly) {
    std::ofstream(folder_ / "content" / "art" / "broken.svg") << "<svg this is not";
    Scene scene;
    Box(scene, "broken", 0, 0, 500, 500).AddComponent<Image>().sprite = "broken";
    Shot(scene, "broken.png");  // draws the placeholder instead
    std::string error;
    EXPECT_FALSE(renderer_->RenderToPng(scene, 540, 960,
                                        (folder_ / "no" / "such" / "dir.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(renderer_->RenderToPng(scene, 0, 960, (folder_ / "zero.png").string(), &error));
}

}  // namespace
}  // namespace engine
