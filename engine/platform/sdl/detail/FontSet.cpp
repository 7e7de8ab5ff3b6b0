#include "engine/platform/sdl/detail/FontSet.h"

#include <algorithm>
#include <cmath>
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
// simplified Chinese design. On the phone the same files sit in the APK's assets
// (android/app/build.gradle packs them into fonts/), which SDL_ttf opens through
// SDL's file streams by their relative path.
#ifdef __ANDROID__
const std::array<Face, 3> kFaces{{
    {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf", 0, "Latn"},
    {"fonts/NotoSansArabic-Regular.ttf", "fonts/NotoSansArabic-Bold.ttf", 0, "Arab"},
    {"fonts/NotoSansCJK-Regular.ttc", "fonts/NotoSansCJK-Bold.ttc", 2, "Hani"},
}};
#else
const std::array<Face, 3> kFaces{{
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, "Latn"},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
     "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, "Arab"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
     "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, "Hani"},
}};
#endif

}  // namespace

// Open stores a handle under one key, so it is closed once. Pointers returned by Font die here,
// and SDL_ttf must still be initialised.
FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// The direction stays on the cached handle, so a run measured without this call would inherit that
// of the run before it.
void FontSet::SetDirection(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

// The script's face is tried at the scaled size, for example 20 pixels at scale 1.25 open as 25.
// The outline is passed on unscaled.
TTF_Font* FontSet::Font(Script script, int pixelSize, bool bold, int outlinePixels) {
    const auto faceIndex = static_cast<std::size_t>(script);
    if (faceIndex != 0 && !faceMissing_[faceIndex]) {
        const float scale = ScriptScale(script);
        const int size =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale)));
        if (TTF_Font* font = Open(faceIndex, size, bold, outlinePixels)) return font;
    }
    // The script's own font is missing: the Latin one draws it at the size asked.
    return Open(0, pixelSize, bold, outlinePixels);
}

// A scale of 0 means not measured. MeasureArabic leaves it at 1 or more, so the measuring runs
// once.
float FontSet::ScriptScale(Script script) {
    if (script != Script::Arabic || faceMissing_[static_cast<std::size_t>(script)]) return 1.0f;
    if (arabicScale_ <= 0.0f) MeasureArabic();
    return arabicScale_;
}

void FontSet::MeasureArabic() {
    // Set before the early returns, so that a failed measurement leaves a usable scale and is not
    // tried again.
    arabicScale_ = 1.0f;
    // Large enough that rounding of the glyph boxes does not matter.
    constexpr int kProbePixels = 256;
    // Open takes the size as given, so both faces are compared at the same 256 pixels with no
    // script scale applied.
    TTF_Font* latin = Open(0, kProbePixels, false, 0);
    TTF_Font* arabic = Open(static_cast<std::size_t>(Script::Arabic), kProbePixels, false, 0);
    if (!latin || !arabic) return;
    // Done ahead of the x-height checks, so the ink extents are known even when the scale has to
    // stay 1.
    MeasureArabicInk(arabic, kProbePixels);
    const auto top = [](TTF_Font* font, char32_t c) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY,
                               &advance) != 0)
            return 0;
        return maxY;
    };
    const int xHeight = top(latin, 'x');
    // Letters whose bodies sit on the baseline with no ascender or dot above them:
    // heh, meem, sad, ain, hah, dal, seen. Their mean height is what the eye reads
    // as the size of Arabic text, as the x-height is for Latin.
    int sum = 0;
    // Letters without usable metrics are left out of both sum and count, so they do not pull the
    // mean down.
    int count = 0;
    for (const char32_t c :
         {U'\u0647', U'\u0645', U'\u0635', U'\u0639', U'\u062D', U'\u062F', U'\u0633'}) {
        if (const int height = top(arabic, c); height > 0) {
            sum += height;
            ++count;
        }
    }
    if (xHeight <= 0 || count == 0) return;
    // This is the x-height over the mean letter height: an x-height of 137 and seven letters
    // summing to 770 (mean 110) give 137 * 7 / 770, about 1.25.
    const float scale =
        static_cast<float>(xHeight) * static_cast<float>(count) / static_cast<float>(sum);
    // A font of another design never shrinks Arabic nor blows it up past reason.
    arabicScale_ = std::clamp(scale, 1.0f, 1.5f);
}

// Renders a probe text, finds its first and last inked rows and stores their distance from the
// baseline per pixel of size. If rendering or conversion fails, the extents stay 0 and LineMetrics
// uses the font's own values.
void FontSet::MeasureArabicInk(TTF_Font* arabic, int pixelSize) {
    // The tallest letters with the marks the game's texts put on them (hamza,
    // madda, shadda, damma) and the deepest, with the vowels under them ("جارٍ").
    const char* probe = "أآإ لّ ظّ كُ لأ ي ج ع م ح ق جارٍ رقِ";
    SetDirection(arabic, true);
    SDL_Surface* ink = TTF_RenderUTF8_Blended(arabic, probe, SDL_Color{255, 255, 255, 255});
    if (!ink) return;
    // The scan reads alpha from the top byte, which needs ARGB8888. When no conversion was needed
    // both pointers name one surface, hence the check before freeing.
    SDL_Surface* argb = ink->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? ink
                            : SDL_ConvertSurfaceFormat(ink, SDL_PIXELFORMAT_ARGB8888, 0);
    int first = -1;
    int last = -1;
    if (argb) {
        if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                // Alpha of 16 or less counts as blank, so faint antialiased fringes do not stretch
                // the extent. One inked pixel settles a row.
                if ((row[x] >> 24) > 16) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
        }
        if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
        if (argb != ink) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(ink);
    if (first < 0) return;
    const int baseline = TTF_FontAscent(arabic);
    // A little room beyond the probe's ink, for marks it did not try.
    const float margin = 0.02f * static_cast<float>(pixelSize);
    // With size 256, ascent 300 and first ink at row 60, the ink rises 240 pixels; the margin
    // makes it 245.12, stored as about 0.957.
    const float perPixel = 1.0f / static_cast<float>(pixelSize);
    // Never beyond what the font itself claims.
    arabicAscentPerPixel_ =
        std::min(static_cast<float>(baseline - first) + margin, static_cast<float>(baseline)) *
        perPixel;
    // Row last is inked itself, so its lower edge is last + 1. SDL_ttf reports descent as a
    // negative number, hence the minus.
    arabicDescentPerPixel_ = std::min(static_cast<float>(last + 1 - baseline) + margin,
                                      static_cast<float>(-TTF_FontDescent(arabic))) *
                             perPixel;
}

TTF_Font* FontSet::Open(std::size_t faceIndex, int pixelSize, bool bold, int outlinePixels) {
    // The outline is set on the handle itself, so it must be part of the key.
    const auto key = std::make_tuple(static_cast<int>(faceIndex), pixelSize, bold, outlinePixels);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A missing Latin font stops new opens for the other faces too; fonts already cached are still
    // returned above.
    if (latinMissing_ || faceMissing_[faceIndex]) return nullptr;
    const Face& face = kFaces[faceIndex];
    TTF_Font* font = TTF_OpenFontIndex(bold ? face.bold : face.regular, pixelSize, face.index);
    // The regular face is then cached under the bold key, so the failed bold file is not tried
    // again at this size.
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
        return nullptr;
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
        // Latin runs are shaped left to right whatever the run's flag says. An Arabic run keeps
        // its direction even when the Latin font stands in.
        const bool shapedRtl = run.rightToLeft && run.script != Script::Latin;
        SetDirection(font, shapedRtl);
        // SDL_ttf wants a null-terminated string, which a slice of a view is not; the member
        // buffer is reused between runs.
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
        const auto script = static_cast<Script>(i);
        TTF_Font* font = Font(script, pixelSize, bold, 0);
        if (!font) continue;
        // The Font call above has already triggered the Arabic measurement. With the face missing
        // or no ink found, the metrics of the returned font are used below.
        if (script == Script::Arabic && !faceMissing_[i] && arabicAscentPerPixel_ > 0.0f) {
            // Rounded as in Font, to match the size really opened: 20 at scale 1.25 is 25, and an
            // ascent of 0.95 per pixel becomes 24.
            const float opened = std::round(static_cast<float>(pixelSize) * ScriptScale(script));
            const int ascent = static_cast<int>(std::ceil(arabicAscentPerPixel_ * opened));
            const int descent = static_cast<int>(std::ceil(arabicDescentPerPixel_ * opened));
            metrics.ascent = std::max(metrics.ascent, ascent);
            metrics.descent = std::max(metrics.descent, descent);
            metrics.lineSkip = std::max(metrics.lineSkip, ascent + descent);
            continue;
        }
        metrics.ascent = std::max(metrics.ascent, TTF_FontAscent(font));
        metrics.descent = std::max(metrics.descent, -TTF_FontDescent(font));
        metrics.lineSkip = std::max(metrics.lineSkip, TTF_FontLineSkip(font));
    }
    return metrics;
}

// Counts occurrences, so a letter missing twice adds two. The inner loop relies on NextCodePoint
// to move i forward.
int FontSet::MissingGlyphs(std::string_view utf8, int pixelSize) {
    int missing = 0;
    for (const ScriptRun& run : SplitScriptRuns(utf8, IsRightToLeft(utf8))) {
        TTF_Font* font = Font(run.script, pixelSize, false, 0);
        for (std::size_t i = run.begin; i < run.end;) {
            const char32_t c = NextCodePoint(utf8, i);
            if (c <= ' ' || (c >= 0x7F && c < 0xA0)) continue;
            // The check asks the font that would really draw the run, so Arabic letters count as
            // missing if the Latin fallback lacks them.
            if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) ++missing;
        }
    }
    return missing;
}

}  // namespace engine::sdl::detail
