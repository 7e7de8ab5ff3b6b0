#include "engine/platform/sdl/detail/FontSet.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::sdl::detail {
namespace {

struct Face {
    const char* regular;
    const char* bold;
    long index;  // face in a collection file
    const char* scriptTag;
};

// In Script order. The CJK collection holds JP, KR, SC, TC, HK: index 2 is the
// simplified Chinese design.
const std::array<Face, 3> kFaces{{
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, "Latn"},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, "Arab"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, "Hani"},
}};

}  // namespace

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void FontSet::SetDirection(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

TTF_Font* FontSet::Font(Script script, int pixelSize, bool bold, int outlinePixels) {
    auto faceIndex = static_cast<std::size_t>(script);
    if (faceMissing_[faceIndex]) faceIndex = 0;
    const auto key = std::make_tuple(static_cast<int>(faceIndex), pixelSize, bold, outlinePixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (latinMissing_) return nullptr;
    const Face& face = kFaces[faceIndex];
    TTF_Font* font = TTF_OpenFontIndex(bold ? face.bold : face.regular, pixelSize, face.index);
    if (!font && bold) font = TTF_OpenFontIndex(face.regular, pixelSize, face.index);
    if (!font) {
        const std::string why = TTF_GetError();
        if (faceIndex == 0) {
            LogError(std::string("font not found: ") + face.regular + " (" + why +
                     "); texts are not drawn");
            latinMissing_ = true;
            return nullptr;
        }
        LogWarning(std::string("font not found: ") + face.regular + " (" + why +
                   "); its script is drawn with the Latin font");
        faceMissing_[faceIndex] = true;
        return Font(Script::Latin, pixelSize, bold, outlinePixels);
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontScriptName(font, face.scriptTag);
    if (outlinePixels > 0) TTF_SetFontOutline(font, outlinePixels);
    fonts_.emplace(key, font);
    return font;
}

int FontSet::Measure(std::string_view utf8, bool rtlParagraph, int pixelSize, bool bold) {
    int total = 0;
    for (const ScriptRun& run : SplitScriptRuns(utf8, rtlParagraph)) {
        TTF_Font* font = Font(run.script, pixelSize, bold, 0);
        if (!font) return 0;
        const bool shapedRtl = run.rightToLeft && run.script != Script::Latin;
        SetDirection(font, shapedRtl);
        scratch_.assign(utf8.substr(run.begin, run.end - run.begin));
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, scratch_.c_str(), &width, &height);
        total += width;
    }
    return total;
}

FontSet::Metrics FontSet::LineMetrics(std::string_view utf8, int pixelSize, bool bold) {
    std::array<bool, 3> used{true, false, false};  // Latin always: digits, blanks
    for (const ScriptRun& run : SplitScriptRuns(utf8, false))
        used[static_cast<std::size_t>(run.script)] = true;
    Metrics metrics;
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) continue;
        TTF_Font* font = Font(static_cast<Script>(i), pixelSize, bold, 0);
        if (!font) continue;
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
        metrics.descent = std::max(metrics.descent, -TTF_FontDescent(font));
        metrics.lineSkip = std::max(metrics.lineSkip, TTF_FontLineSkip(font));
    }
    return metrics;
}

int FontSet::MissingGlyphs(std::string_view utf8, int pixelSize) {
    int missing = 0;
    for (const ScriptRun& run : SplitScriptRuns(utf8, IsRightToLeft(utf8))) {
        TTF_Font* font = Font(run.script, pixelSize, false, 0);
        for (std::size_t i = run.begin; i < run.end;) {
            const char32_t c = NextCodePoint(utf8, i);
            if (c <= ' ' || (c >= 0x7F && c < 0xA0)) continue;
            if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) ++missing;
        }
    }
    return missing;
}

}  // namespace engine::sdl::detail
