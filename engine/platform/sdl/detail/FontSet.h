// The game's fonts by script, opened on first use and kept per pixel size: Noto
// Sans for Latin text (English, Portuguese, Indonesian, digits, "$"), Noto Sans
// Arabic shaped right to left through SDL_ttf's HarfBuzz, and Noto Sans CJK SC
// for Chinese. A missing Arabic or CJK file falls back to the Latin font (logged
// once); a missing Latin font means no text at all.
//
// Measure and the caller's drawing go run by run (ScriptRuns.h), so a line that
// mixes scripts is drawn by the right font in the right direction.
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

    // The font that draws script at pixelSize, with an outline of outlinePixels
    // (0: none); nullptr when not even the Latin font opens.
    TTF_Font* Font(Script script, int pixelSize, bool bold, int outlinePixels);
    // Sets the font's shaping direction for the next measure or render.
    static void SetDirection(TTF_Font* font, bool rightToLeft);

    // The width in pixels of a piece of a paragraph, each script run measured with
    // its own font and direction.
    int Measure(std::string_view utf8, bool rightToLeftParagraph, int pixelSize, bool bold);

    // How many letters of the text no font here can draw (they would show as
    // boxes); spaces and controls are not counted.
    int MissingGlyphs(std::string_view utf8, int pixelSize);

    // One line of text in every font it uses: the tallest ascent above the
    // baseline, the deepest descent below it (positive) and the widest line skip,
    // all in pixels.
    struct Metrics {
        int ascent = 0;
        int descent = 0;
        int lineSkip = 0;
    };
    Metrics LineMetrics(std::string_view utf8, int pixelSize, bool bold);

    // False once the Latin font failed to open.
    bool HasFont() const { return !latinMissing_; }

  private:
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    std::array<bool, 3> faceMissing_{};
    bool latinMissing_ = false;
    std::string scratch_;
};

}  // namespace engine::sdl::detail
