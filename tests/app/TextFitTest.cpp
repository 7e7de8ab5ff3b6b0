// Every text the player can see fits its box, in each of the game's five languages.
//
// The real game runs headless on a fresh data folder in the language under test: the
// main screen, then every panel of the screenshot tour's catalogue, opened and closed by
// the same calls. At each stop every text the renderer would draw is laid out with the
// real fonts at the reference size (one pixel per canvas unit), through the same layout,
// wrapping and best fit as the SDL text cache, and checked against its node's rect:
//   - the widest line must not be wider than the rect;
//   - a wrapped text must not need more lines than the rect holds, and no word may be cut
//     in two because it is wider than the rect on its own.
// A failure names the language, the stop, the node path, the text and the overflow.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/Tour.h"
#include "core/base/SkillTexts.h"
#include "core/data/GameEnums.h"
#include "engine/platform/DrawList.h"
#include "engine/platform/ScriptRuns.h"
#include "engine/platform/TextLayout.h"
#include "engine/platform/sdl/detail/FontSet.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"
#include "engine/platform/sdl/detail/TextCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "tests/app/TourSteps.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::sdl::detail::FontSet;

bool HaveFonts() {
    return fs::exists("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf") &&
           fs::exists("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf") &&
           fs::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
}

// Half a pixel of slack for rounding between the layout's floats and the rect.
constexpr float kSlack = 0.5f;

// A text laid out as the renderer lays it out at one pixel per canvas unit.
struct Measured {
    int pixelSize = 0;  // after best fit
    int lineHeight = 0;
    std::size_t lines = 0;
    float width = 0.0f;       // the widest line, outline not included
    float widestWord = 0.0f;  // wrapped texts: the widest unbreakable word
    std::string widestWordText;
};

// Mirrors TextCache::Render's sizing loop (checked against the cache's texture below), so
// the test sees the line count and final size the texture does not carry.
class TextMeasurer {
  public:
    Measured Measure(const engine::Text& text, engine::Vec2 rectSize) {
        Measured out;
        std::vector<engine::richtext::Run> runs;
        if (text.richText) {
            runs = engine::richtext::Parse(text.text);
        } else {
            runs.push_back({text.text, text.color, false});
        }
        const bool rtl = engine::ReadsRightToLeft(text.text);
        const engine::TextAlign align = engine::DrawnAlign(text, rtl);
        const bool wraps = text.wrap && rectSize.x > 0.0f;
        const int widthPixels = wraps || text.bestFit ? static_cast<int>(rectSize.x) : 0;
        const int heightPixels = text.bestFit ? static_cast<int>(rectSize.y) : 0;
        const int minPixelSize =
            text.bestFit ? std::max(1, static_cast<int>(std::lround(text.minFontSize))) : 0;
        const float wrapWidth = wraps ? static_cast<float>(widthPixels) : 0.0f;
        int size = std::max(1, static_cast<int>(std::lround(text.fontSize)));
        for (;; --size) {
            const engine::MeasureText measure = [&](std::string_view utf8) {
                return static_cast<float>(fonts_.Measure(utf8, rtl, size, text.bold));
            };
            engine::LayoutText(runs, wrapWidth, align, measure, layout_);
            const FontSet::Metrics metrics = fonts_.LineMetrics(text.text, size, text.bold);
            out.lineHeight =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(metrics.lineSkip) *
                                                         text.lineSpacing)));
            if (!text.bestFit || size <= minPixelSize) break;
            const bool fitsWidth =
                widthPixels <= 0 || layout_.width <= static_cast<float>(widthPixels);
            const bool fitsHeight =
                heightPixels <= 0 ||
                static_cast<int>(layout_.lines.size()) * out.lineHeight <= heightPixels;
            if (fitsWidth && fitsHeight) break;
        }
        out.pixelSize = size;
        out.lines = layout_.lines.size();
        out.width = layout_.width;
        if (wraps) {
            // Words are broken only at spaces and newlines (CJK breaks anywhere, so a run
            // of CJK is no word); a longer word would be cut between its letters.
            std::string word;
            const auto flush = [&] {
                if (word.empty()) return;
                const float width = static_cast<float>(fonts_.Measure(word, rtl, size, text.bold));
                if (width > out.widestWord) {
                    out.widestWord = width;
                    out.widestWordText = word;
                }
                word.clear();
            };
            const std::string plain =
                text.richText ? engine::richtext::Strip(text.text) : text.text;
            for (std::size_t i = 0; i < plain.size();) {
                const std::size_t begin = i;
                const char32_t c = engine::NextCodePoint(plain, i);
                const bool cjk = (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
                                 (c >= 0x3000 && c <= 0x303F);
                if (c == ' ' || c == '\n' || cjk) {
                    flush();
                } else {
                    word.append(plain, begin, i - begin);
                }
            }
            flush();
        }
        return out;
    }

    FontSet& Fonts() { return fonts_; }

  private:
    FontSet fonts_;
    engine::TextLayout layout_;
};

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

struct ListEntry {
    std::string field;
    std::string entry;
};

struct Overflow {
    std::string stop;
    std::string path;
    std::string text;
    std::string what;
};

class TextFitTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        if (!HaveFonts()) GTEST_SKIP() << "fonts-noto-core or fonts-noto-cjk not installed";
        language_ = TourLanguages().at(static_cast<std::size_t>(GetParam()));
        folder_ = testsupport::TestFolder("deepreel_textfit_" + language_);
        fs::remove_all(folder_);
        app_ = std::make_unique<GameApp>(tourtest::TourAppOptions(folder_, kFrameSeconds));
        InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        tourtest::RestartInLanguage(*app_, GetParam());
        Advance(8.0f);
        LoadLists();

        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        cache_ = std::make_unique<engine::sdl::detail::TextCache>(renderer_);
    }

    void TearDown() override {
        cache_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (app_) app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Call(const nlohmann::json& step) { tourtest::CallTourStep(*app_, step); }

    void Advance(float seconds) { tourtest::AdvanceFrames(*app_, seconds, kFrameSeconds); }

    // Measures every text the renderer would draw now. A text showing an entry of one of
    // the table's lists (a fish, a crew member, a sea point...) is measured again with
    // every other entry of that list in its place, since the same box shows them all.
    void CheckStop(const std::string& stop) {
        engine::DrawList list;
        list.Build(app_->GetScene());
        for (const engine::DrawCommand& command : list.Commands()) {
            if (command.kind != engine::DrawKind::Text || !command.text) continue;
            const engine::Text& text = *command.text;
            if (command.alpha <= 0.01f || text.color.a <= 0.01f) continue;
            if (engine::richtext::Strip(text.text).find_first_not_of(" \n") == std::string::npos)
                continue;
            const engine::Rect rect = command.localRect;
            if (rect.width <= 0.0f || rect.height <= 0.0f) continue;  // sized to its text
            const std::string path = PathOf(text.GetNode());
            if (!seen_.insert(path + "\n" + text.text).second) continue;
            ++measured_;
            CheckText(stop, path, text, rect, true);

            // Story lines and hints are whole sentences the tour shows one by one, each measured
            // where it shows; a list's word inside one is not a slot for the list's others.
            if (path.rfind("storyContent/", 0) == 0 || path.rfind("guidePanel/", 0) == 0) continue;
            const ListEntry* shown = LongestListEntryIn(text.text);
            if (!shown) continue;
            for (const std::string& variantText : Variants(*shown, text.text)) {
                if (!seen_.insert(path + "\n" + variantText).second) continue;
                engine::Text variant = text;
                variant.text = variantText;
                CheckText(stop + " with another " + shown->field, path, variant, rect, false);
            }
        }
    }

    // The unit the game data gives each kind of skill.
    static core::SkillValueUnit UnitOf(core::SkillType type) {
        switch (type) {
            case core::SkillType::IdleFishingDouble:
            case core::SkillType::AllEarningsDouble:
            case core::SkillType::ShoalOfFishNumDouble:
            case core::SkillType::FishingExperienceDouble:
                return core::SkillValueUnit::Multiple;
            case core::SkillType::LeaveTime:
                return core::SkillValueUnit::Time;
            case core::SkillType::AddMoneyPerSecond:
            case core::SkillType::ShoalOfFishSizeDouble:
            case core::SkillType::ReduceShoalOfFishSizeDoubleFishNum:
                return core::SkillValueUnit::Value;
            default:
                return core::SkillValueUnit::Percentage;
        }
    }

    // The texts the box shows for the other entries of the list. Skill messages are
    // pieces of a sentence built around the value, so a skill line is rebuilt for every
    // kind of skill, at level ten.
    std::vector<std::string> Variants(const ListEntry& shown, const std::string& text) const {
        std::vector<std::string> variants;
        if (shown.field == "skillMessage") {
            for (int kind = 0; kind <= static_cast<int>(core::SkillType::FishingExperienceDouble);
                 ++kind) {
                const auto type = static_cast<core::SkillType>(kind);
                const core::SkillValueUnit unit = UnitOf(type);
                // Multiples come as small whole numbers ("2x"), the rest as tens ("10%").
                const float value = unit == core::SkillValueUnit::Multiple ? 2.0f : 10.0f;
                variants.push_back(core::GetSkillLine(type, unit, value, 10, "#FF8200"));
            }
            return variants;
        }
        for (const std::string& other : lists_.at(shown.field)) {
            if (other == shown.entry) continue;
            std::string variant = text;
            variant.replace(variant.find(shown.entry), shown.entry.size(), other);
            variants.push_back(std::move(variant));
        }
        return variants;
    }

    void CheckText(const std::string& stop, const std::string& path, const engine::Text& text,
                   engine::Rect rect, bool compareWithRenderer) {
        const Measured m = measurer_.Measure(text, {rect.width, rect.height});
        if (compareWithRenderer) {
            // The renderer's own texture must agree, or this test measures something else.
            const engine::sdl::detail::TextTexture* texture =
                cache_->Get(text, 1.0f, {rect.width, rect.height}, ++frame_);
            if (texture) {
                const int pad = text.outlineWidth > 0.0f
                                    ? std::max(1, static_cast<int>(std::lround(text.outlineWidth)))
                                    : 0;
                EXPECT_EQ(texture->width - 2 * pad, static_cast<int>(std::ceil(m.width)))
                    << path << " \"" << text.text << "\"";
            }
        }
        std::ostringstream what;
        if (m.width > rect.width + kSlack) {
            what << " " << std::lround(m.width - rect.width) << " wider than its box;";
        }
        const std::size_t holds = std::max<std::size_t>(
            1, static_cast<std::size_t>((rect.height + kSlack) / static_cast<float>(m.lineHeight)));
        if (m.lines > holds) {
            what << " " << m.lines << " lines of " << m.lineHeight << ", "
                 << std::lround(static_cast<float>(m.lines) * static_cast<float>(m.lineHeight) -
                                rect.height)
                 << " taller than its box;";
        }
        if (m.widestWord > rect.width + kSlack) {
            what << " the word \"" << m.widestWordText << "\" is "
                 << std::lround(m.widestWord - rect.width) << " wider than its box and is cut;";
        }
        if (!what.str().empty()) {
            what << " [box " << rect.width << " x " << rect.height << ", font " << m.pixelSize
                 << (text.bestFit ? " after best fit" : "") << "]";
            overflows_.push_back({stop, path, text.text, what.str()});
        }
    }

    // The longest entry of any list of the language's table that the text shows; nullptr
    // when it shows none. Entries shorter than three letters match too much to tell.
    const ListEntry* LongestListEntryIn(const std::string& shown) const {
        const ListEntry* best = nullptr;
        for (const ListEntry& candidate : entries_) {
            if (engine::richtext::CodePointCount(candidate.entry) < 3) continue;
            if (best && candidate.entry.size() <= best->entry.size()) continue;
            if (shown.find(candidate.entry) != std::string::npos) best = &candidate;
        }
        return best;
    }

    // Every list of plain texts in the language's table, by field.
    void LoadLists() {
        static const char* const kFiles[] = {"Language_Cn.json", "Language_En.json",
                                             "Language_Ar.json", "Language_Pt.json",
                                             "Language_Id.json"};
        const fs::path file =
            fs::path(app_->ContentDir()) / "lang" / kFiles[static_cast<std::size_t>(GetParam())];
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << file;
        for (const auto& [field, value] : table.items()) {
            if (!value.is_array()) continue;
            std::vector<std::string>& list = lists_[field];
            for (const nlohmann::json& entry : value) {
                if (!entry.is_string()) continue;
                list.push_back(entry.get<std::string>());
                entries_.push_back({field, list.back()});
            }
        }
    }

    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    std::string language_;
    fs::path folder_;
    std::unique_ptr<GameApp> app_;
    engine::sdl::detail::LibraryScope libraries_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::sdl::detail::TextCache> cache_;
    TextMeasurer measurer_;
    std::uint64_t frame_ = 0;
    std::set<std::string> seen_;
    std::vector<Overflow> overflows_;
    std::map<std::string, std::vector<std::string>> lists_;
    std::vector<ListEntry> entries_;
    int measured_ = 0;
};

TEST_P(TextFitTest, EveryVisibleTextFitsItsBox) {
    CheckStop("main");
    Call({{"call", "FishCreaterManager.CreateShoalOfFish"}, {"args", nlohmann::json::array()}});
    Advance(2.5f);
    CheckStop("shoal");
    for (const TourStop& stop : TourStops()) {
        for (const nlohmann::json& open : stop.open) Call(open);
        Advance(stop.settleSeconds);
        CheckStop(stop.name);
        for (const nlohmann::json& close : stop.close) Call(close);
        Advance(stop.close.empty() ? 4.0f : 0.7f);
    }
    EXPECT_GT(measured_, 100) << "too few texts seen: the panels did not open";
    for (const Overflow& overflow : overflows_) {
        ADD_FAILURE() << language_ << " / " << overflow.stop << ": " << overflow.path << " \""
                      << overflow.text << "\"" << overflow.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& param) {
                             return TourLanguages().at(static_cast<std::size_t>(param.param));
                         });

}  // namespace
}  // namespace app
