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
#include "engine/platform/sdl/detail/SceneRenderer.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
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
    EXPECT_GT(Pixel(png, 50, 250).r, 200);  // plain: red on the left
    EXPECT_GT(Pixel(png, 50, 450).b, 200);  // flipped: blue on the left
    EXPECT_GT(Pixel(png, 75, 710).b, 200);  // turned half a circle: blue on the left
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

// A list over canvas [200, 600] x [800, 1200] on a black canvas: a green row in
// it sticks out left and down, and a red sprite row sits wholly below it.
struct ClippedList {
    Scene scene;
    Node* content = nullptr;
    Node* row = nullptr;

    ClippedList() {
        Node& view = scene.Root().CreateChild("list");
        view.EnsureRect();
        view.SetAnchors({0, 0}, {0, 0});
        view.SetPivot({0, 0});
        view.SetAnchoredPosition({200, 800});
        view.SetSizeDelta({400, 400});
        content = &Child(view, "content", {0, 0}, {400, 400});
        view.AddComponent<ScrollView>().content = content->Handle();
        row = &Child(*content, "row", {-100, -100}, {300, 300});
        row->AddComponent<Image>().color = {0, 1, 0, 1};
        Child(*content, "hidden", {0, -400}, {400, 300}).AddComponent<Image>().sprite = "dot";
    }
    static Node& Child(Node& parent, const char* name, Vec2 corner, Vec2 size) {
        Node& node = parent.CreateChild(name);
        node.EnsureRect();
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetAnchoredPosition(corner);
        node.SetSizeDelta(size);
        return node;
    }
};

TEST_F(SoftwareRendererTest, ARowHalfOutsideItsListDrawsOnlyItsInsidePart) {
    ClippedList list;
    SDL_Surface* png = IMG_Load(Shot(list.scene, "list.png").c_str());
    ASSERT_NE(png, nullptr);
    // The row covers canvas [100, 400] x [700, 1000]; the list shows [200, 400] x [800, 1000],
    // which is pixels [100, 200) x [460, 560).
    EXPECT_GT(Pixel(png, 101, 558).g, 200);  // just inside the bottom-left corner
    EXPECT_GT(Pixel(png, 199, 461).g, 200);  // just inside the top-right corner
    EXPECT_LT(Pixel(png, 99, 500).g, 20);    // left of the list
    EXPECT_LT(Pixel(png, 150, 561).g, 20);   // below the list
    EXPECT_LT(Pixel(png, 150, 600).r, 20);   // the hidden sprite row stays hidden
    SDL_FreeSurface(png);
}

// Draws straight through a SceneRenderer so the changed-tile path is exercised.
TEST(SceneRendererClip, TileRedrawsKeepScrolledRowsInsideTheList) {
    sdl::detail::LibraryScope libraries;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdlRenderer, nullptr);
    {
        sdl::detail::SceneRenderer renderer(sdlRenderer, "/nonexistent");
        renderer.SetDirectTarget(surface);
        ClippedList list;
        ASSERT_TRUE(renderer.DrawIfChanged(list.scene, 540, 960));
        // Scroll the row down and half out: only the list's tiles redraw, and the
        // row's outside part does not show.
        list.content->SetAnchoredPosition({0, -150});
        ASSERT_TRUE(renderer.DrawIfChanged(list.scene, 540, 960));
        SDL_RenderPresent(sdlRenderer);
        ASSERT_FALSE(renderer.DrawnRegions().empty());
        for (const SDL_Rect& region : renderer.DrawnRegions()) {
            // The list covers pixels [100, 300) x [360, 560): 64-pixel tiles from 64 and to 576.
            EXPECT_LE(region.y + region.h, 576) << "a region below the list was redrawn";
            EXPECT_GE(region.x, 64) << "a region left of the list was redrawn";
        }
        // Row now at canvas [100, 400] x [550, 850]: inside the list only [200, 400] x [800, 850].
        const auto at = [surface](int x, int y) {
            Uint32 value = 0;
            std::memcpy(&value,
                        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
            return static_cast<int>((value >> 8) & 0xFF);  // green of ARGB
        };
        EXPECT_GT(at(150, 540), 200);  // inside, above the list's bottom
        EXPECT_LT(at(150, 580), 20);   // the moved row under the list
        EXPECT_LT(at(80, 540), 20);    // left of the list
        EXPECT_LT(at(150, 470), 20);   // where the row was, now uncovered
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
