// Text in the game's five languages through SDL_ttf: Arabic shaped and right to
// left, Chinese with the CJK font, mixed scripts on one line, and unchanged texts
// costing no rendering. Needs no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/ScriptRuns.h"
#include "engine/platform/sdl/detail/FontSet.h"
#include "engine/platform/sdl/detail/SceneRenderer.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"
#include "engine/platform/sdl/detail/TextCache.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace engine::sdl::detail {
namespace {

namespace fs = std::filesystem;

// Tests that need these fonts are skipped, not failed, on a machine that lacks either file.
bool HaveFonts() {
    return fs::exists("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf") &&
           fs::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
}

class FontSetTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!HaveFonts()) GTEST_SKIP() << "fonts-noto-core or fonts-noto-cjk not installed";
    }
    // Declared before fonts_ because members are destroyed in reverse order: the fonts must go
    // while the libraries are still up.
    LibraryScope libraries_;
    FontSet fonts_;
};

TEST_F(FontSetTest, ArabicIsShapedSoItsWidthDiffersFromLoneLetters) {
    const std::string word = "السمكة";  // "the fish": every letter joins its neighbours
    const int shaped = fonts_.Measure(word, true, 48, false);
    int unjoined = 0;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t begin = i;
        // NextCodePoint advances i past one whole character, which is the loop's only step; each
        // substring is then a single two-byte Arabic letter, six in this word.
        NextCodePoint(word, i);
        unjoined += fonts_.Measure(word.substr(begin, i - begin), true, 48, false);
    }
    EXPECT_GT(shaped, 0);
    // Joined letters take other forms, with other widths, than letters standing alone. An equal
    // sum would suggest that the word was laid out letter by letter.
    EXPECT_NE(shaped, unjoined);
    EXPECT_EQ(fonts_.MissingGlyphs(word, 48), 0);
}

TEST_F(FontSetTest, ChineseFindsEveryGlyphInTheCjkFont) {
    const std::string line = "捕获30条鱼，赚取$1.2Mil！设置音乐";
    EXPECT_EQ(fonts_.MissingGlyphs(line, 40), 0);
    // The Latin font alone would draw boxes: the check can see them.
    TTF_Font* latin = fonts_.Font(Script::Latin, 40, false, 0);
    ASSERT_NE(latin, nullptr);
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, 0x9C7C));  // 鱼
}

TEST_F(FontSetTest, EveryShippedLanguageDrawsWithoutBoxes) {
    // One line for each language, including accents, digits and signs, since a box can come from a
    // single character that the chosen font lacks.
    for (const char* line : {"Música e som", "Musik dan suara", "الموسيقى والصوت 100%",
                             "音乐和音效", "Catch 30 fish ($5.1K)"}) {
        EXPECT_EQ(fonts_.MissingGlyphs(line, 40), 0) << line;
    }
}

// A software renderer over a surface, drawing scenes the way the window does.
class TextDrawTest : public testing::Test {
  protected:
    void SetUp() override {
        // A skip here returns before anything is created, yet TearDown still runs; the pointers
        // stay null and its checks depend on that.
        if (!HaveFonts()) GTEST_SKIP() << "fonts-noto-core or fonts-noto-cjk not installed";
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        scene_ = std::make_unique<SceneRenderer>(renderer_, "");
    }
    void TearDown() override {
        // The order matters: the scene renderer's textures belong to the SDL renderer, which in
        // turn draws into the surface, so each goes before what it uses.
        scene_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    Text& Label(Scene& scene, const char* name, float y, const std::string& value) {
        Node& node = scene.Root().CreateChild(name);
        node.EnsureRect();
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        // Canvas y counts up from the bottom and is halved in pixels, so y = 1400 with height 120
        // ends up in rows (1920 - 1520) / 2 = 200 to (1920 - 1400) / 2 = 260.
        node.SetAnchoredPosition({0, y});
        node.SetSizeDelta({1080, 120});
        auto& text = node.AddComponent<Text>();
        text.SetText(value);
        text.fontSize = 60.0f;
        text.align = TextAlign::Left;
        return text;
    }

    // The mean x (pixels) of the lit pixels in rows [top, bottom).
    double InkCentre(int top, int bottom) const {
        double sum = 0.0;
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
            for (int x = 0; x < surface_->w; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, row + x * 4, 4);
                // Only the low byte, blue in ARGB8888, is tested. Light text on a dark ground
                // counts as ink, but a colour without blue would not.
                if ((value & 0xFF) > 128) {
                    sum += x;
                    ++count;
                }
            }
        }
        // With no lit pixel the result is -1, which callers must rule out first: it would pass a
        // check such as "left of 270" although nothing was drawn.
        return count ? sum / count : -1.0;
    }

    LibraryScope libraries_;  // first: outlives the textures
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

TEST_F(TextDrawTest, LeftAlignedArabicSitsAtTheRightWhileLatinSitsAtTheLeft) {
    Scene scene;
    Label(scene, "arabic", 1400, "الموسيقى");  // canvas rows 1400..1520: pixels 200..260
    Label(scene, "latin", 800, "Music");       // pixels 500..560
    scene_->Draw(scene, 540, 960);
    const double arabic = InkCentre(200, 260);
    const double latin = InkCentre(500, 560);
    ASSERT_GT(arabic, 0.0);
    ASSERT_GT(latin, 0.0);
    // Both labels ask for TextAlign::Left and span the full width, so only the text's direction
    // can put them on different sides of the middle, 270 of 540.
    EXPECT_GT(arabic, 270.0);
    EXPECT_LT(latin, 270.0);
}

TEST_F(TextDrawTest, AFrameWithNoChangedTextRendersNoText) {
    Scene scene;
    Label(scene, "title", 1400, "<color=#FFD700>$1.2Mil</color> اربح");
    Text& counter = Label(scene, "counter", 800, "42%");
    Label(scene, "chinese", 400, "捕获30条鱼");
    scene_->Draw(scene, 540, 960);
    const std::uint64_t first = scene_->TextRenderCount();
    // One render per label, even for the title, which mixes two colours and two scripts.
    EXPECT_EQ(first, 3u);
    scene_->Draw(scene, 540, 960);
    EXPECT_EQ(scene_->TextRenderCount(), first);
    counter.SetText("43%");
    scene_->Draw(scene, 540, 960);
    // Only the changed counter is rendered again; the other two labels are reused.
    EXPECT_EQ(scene_->TextRenderCount(), first + 1);
}

}  // namespace
}  // namespace engine::sdl::detail

namespace engine::sdl::detail {
namespace {

// Two software targets: one redrawn in full every frame, one drawing only what changed.
class ChangedRegionTest : public testing::Test {
  protected:
    // Owns a surface, the renderer on it and a scene renderer, released in reverse order of
    // creation. Targets are locals of a test, so they are gone before the fixture's libraries_ is.
    struct Target {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<SceneRenderer> scene;
        Target() {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
            scene = std::make_unique<SceneRenderer>(renderer, "");
            scene->SetDirectTarget(surface);
        }
        ~Target() {
            scene.reset();
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    };

    static Node& Box(Scene& scene, const char* name, Vec2 at, Vec2 size, Color color) {
        Node& node = scene.Root().CreateChild(name);
        node.EnsureRect();
        node.SetAnchors({0, 0}, {0, 0});
        // No pivot is set here, unlike in Label, so this places the node's default pivot and not
        // its bottom-left corner.
        node.SetAnchoredPosition(at);
        node.SetSizeDelta(size);
        node.AddComponent<Image>().color = color;
        return node;
    }

    static bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
        for (int y = 0; y < a->h; ++y) {
            const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
            const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
            // Rows are compared one at a time over w * 4 bytes, because the pitch may include
            // padding whose content means nothing. Both surfaces must have the same size and
            // 32-bit pixels.
            if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
        }
        return true;
    }

    LibraryScope libraries_;
};

TEST_F(ChangedRegionTest, RedrawingOnlyWhatChangedGivesTheSamePixelsAsAFullFrame) {
    Scene scene;
    Box(scene, "sea", {540, 960}, {1080, 1920}, {0.1f, 0.4f, 0.6f, 1.0f});
    Node& fish = Box(scene, "fish", {200, 600}, {120, 60}, {1.0f, 0.5f, 0.0f, 0.8f});
    Box(scene, "panel", {540, 1700}, {900, 200}, {0.0f, 0.0f, 0.0f, 0.5f});
    Node& gone = Box(scene, "bubble", {800, 300}, {50, 50}, {1, 1, 1, 0.6f});
    Target partial;
    Target full;
    EXPECT_TRUE(partial.scene->DrawIfChanged(scene, 270, 480));
    EXPECT_FALSE(partial.scene->DrawIfChanged(scene, 270, 480));  // nothing moved

    // Moving, turning and hiding nodes changes the places they left as well as the new ones. The
    // old places need the sea drawn again, and the translucent fish and panel would show any area
    // blended twice.
    fish.SetAnchoredPosition({260, 640});
    fish.SetLocalRotation(20.0f);
    gone.SetActive(false);
    ASSERT_TRUE(partial.scene->DrawIfChanged(scene, 270, 480));
    const auto& regions = partial.scene->DrawnRegions();
    int area = 0;
    // Overlapping regions count twice, which can only make the limit harder to meet: 32400 of the
    // 129600 pixels.
    for (const SDL_Rect& region : regions) area += region.w * region.h;
    EXPECT_LT(area, 270 * 480 / 4) << "a small change redraws a small part";
    full.scene->Draw(scene, 270, 480);
    // SDL may queue draw commands, so they are flushed before the surface's memory is read.
    SDL_RenderFlush(full.renderer);
    EXPECT_TRUE(SamePixels(partial.surface, full.surface));
}

}  // namespace
}  // namespace engine::sdl::detail

namespace engine::sdl::detail {
namespace {

// Glyph pieces composited onto a line's clear surface.
class CompositeOverTest : public testing::Test {
  protected:
    static SDL_Surface* Filled(int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // SDL_FillRect stores the value as it is, alpha included, without blending, so tests can
        // set exact pixels. The caller frees the surface.
        SDL_FillRect(s, nullptr, argb);
        return s;
    }
    static Uint32 At(const SDL_Surface* s, int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        return value;
    }
};

TEST_F(CompositeOverTest, ANeighboursClearBoxNeverErasesAnEdgeAlreadyDrawn) {
    SDL_Surface* line = Filled(8, 1, 0);
    SDL_Surface* left = Filled(4, 1, 0xFF202020);
    SDL_Rect edge{3, 0, 1, 1};
    SDL_FillRect(left, &edge, 0x60202020);  // the antialiased last column of a bracket
    SDL_Surface* right = Filled(4, 1, 0x00000000);
    SDL_Rect stem{2, 0, 2, 1};
    SDL_FillRect(right, &stem, 0xFF202020);
    CompositeOver(left, line, 0, 0);
    // The right piece covers columns 2 to 5 of the line. Its two clear columns fall on 2 and 3 and
    // its stem on 4 and 5, so a plain copy would wipe the edge at 3.
    CompositeOver(right, line, 2, 0);  // overhangs the first piece by two pixels
    EXPECT_EQ(At(line, 3, 0), 0x60202020u) << "the edge survives the clear pixel over it";
    EXPECT_EQ(At(line, 2, 0), 0xFF202020u);
    EXPECT_EQ(At(line, 4, 0), 0xFF202020u);
    EXPECT_EQ(At(line, 7, 0), 0u);
    for (SDL_Surface* s : {line, left, right}) SDL_FreeSurface(s);
}

TEST_F(CompositeOverTest, StraightAlphaKeepsColoursAndAddsCoverage) {
    struct Case {
        Uint32 below, above, expected;
    };
    // In the second case the white below keeps 128 * 127 / 255 = 63.75 of cover, for a total of
    // 191.75, rounded to 0xC0. Its share of the colour is 255 * 63.75 / 191.75 = 84.8, rounded to
    // 0x55.
    const Case cases[] = {
        {0x00000000, 0x80FF8200, 0x80FF8200},  // onto clear: the colour as it is, not darkened
        {0x80FFFFFF, 0x80000000, 0xC0555555},  // half over half: 3/4 cover, 1/3 of the white left
        {0xFF00FF00, 0xFFFF0000, 0xFFFF0000},  // opaque covers
        {0xFF00FF00, 0x00FF0000, 0xFF00FF00},  // clear leaves alone
    };
    for (const Case& c : cases) {
        SDL_Surface* target = Filled(1, 1, c.below);
        SDL_Surface* source = Filled(1, 1, c.above);
        CompositeOver(source, target, 0, 0);
        EXPECT_EQ(At(target, 0, 0), c.expected) << std::hex << c.below << " " << c.above;
        SDL_FreeSurface(target);
        SDL_FreeSurface(source);
    }
    // Clipped at every side without touching memory outside the target.
    SDL_Surface* target = Filled(2, 2, 0);
    SDL_Surface* big = Filled(6, 6, 0xFF123456);
    // The 6 x 6 source now spans columns -2 to 3 and rows -3 to 2, sticking out on all four sides.
    // Target pixel (1, 1) takes source pixel (3, 4).
    CompositeOver(big, target, -2, -3);
    EXPECT_EQ(At(target, 1, 1), 0xFF123456u);
    // At (5, 5) the source misses the 2 x 2 target entirely, so the clipped area is empty.
    CompositeOver(big, target, 5, 5);
    SDL_FreeSurface(target);
    SDL_FreeSurface(big);
}

}  // namespace
}  // namespace engine::sdl::detail
