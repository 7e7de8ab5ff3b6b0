// The game's fonts by script, opened on first use and kept per pixel size: Noto
// Sans for Latin text (English, Portuguese, Indonesian, digits, "$"), Noto Sans
// Arabic shaped right to left through SDL_ttf's HarfBuzz, and Noto Sans CJK SC
// for Chinese. A missing Arabic or CJK file falls back to the Latin font (logged
// once); a missing Latin font means no text at all.
//
// Measure and the caller's drawing go run by run (ScriptRuns.h), so a line that
// mixes scripts is drawn by the right font in the right direction.
//
// Noto Sans Arabic draws its letters small for its em: at one pixel size its
// letter bodies stand well below Latin lower case. Each script therefore opens
// at its own scale of the size asked for (Font, Measure and LineMetrics all
// apply it), measured once from the fonts, so an Arabic word looks as large as
// a Latin one beside it. Baselines still line up: callers place every font by
// its own ascent under the line's tallest one.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/platform/ScriptRuns.h"

namespace engine::sdl::detail {

class FontSet {
  public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font that draws script at pixelSize (opened at ScriptScale times it),
    // with an outline of outlinePixels (0: none); nullptr when not even the Latin
    // font opens.
    TTF_Font* Font(Script script, int pixelSize, bool bold, int outlinePixels);
    // How much larger than the size asked for script's font opens: the Latin
    // x-height over the height of the script's typical letter bodies, measured
    // from the fonts on first use. 1 for Latin, Chinese and any script drawn by
    // the Latin font because its own is missing.
    float ScriptScale(Script script);
    // Sets the font's shaping direction for the next measure or render.
    static void SetDirection(TTF_Font* font, bool rightToLeft);

    // The width in pixels of a piece of a paragraph, each script run measured with
    // its own font and direction.
    int Measure(std::string_view utf8, bool rtlParagraph, int pixelSize, bool bold);

    // How many letters of the text no font here can draw (they would show as
    // boxes); spaces and controls are not counted.
    int MissingGlyphs(std::string_view utf8, int pixelSize);

    // One line of text in every font it uses: the tallest ascent above the
    // baseline, the deepest descent below it (positive) and the widest line skip,
    // all in pixels. Arabic counts with the height its letters and marks reach,
    // not its font's far larger ascent and descent.
    struct Metrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };
    Metrics LineMetrics(std::string_view utf8, int pixelSize, bool bold);

    // False once the Latin font failed to open.
    bool HasFont() const { return !latinMissing_; }

  private:
    TTF_Font* Open(std::size_t faceIndex, int pixelSize, bool bold, int outlinePixels);
    void MeasureArabic();
    void MeasureArabicInk(TTF_Font* arabic, int pixelSize);

    // By face, opened pixel size, weight and outline.
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    std::array<bool, 3> faceMissing_{};
    float arabicScale_ = 0.0f;  // 0: not measured yet
    // The ink of Arabic letters with their marks above and below the baseline, per
    // pixel of the opened size: the font's own ascent and descent leave room for
    // marks stacked three high, which would space Arabic lines twice as far apart
    // as Latin ones. 0: use the font's.
    float arabicAscentPerPixel_ = 0.0f;
    float arabicDescentPerPixel_ = 0.0f;
    bool latinMissing_ = false;
    std::string scratch_;
};

}  // namespace engine::sdl::detail
