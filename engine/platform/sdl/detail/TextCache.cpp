/*
 * Renders each distinct text once into a texture and hands it back while its key stays the same.
 * Get packs what affects the pixels into a key and calls Render on a miss. Render lays the text
 * out, shrinking it for best fit, and has DrawLine put each line onto a transparent surface.
 * DrawLine splits a line by script and colour and blends the pieces with CompositeOver. Layout,
 * runs and metrics are members reused between calls, so DrawLine depends on what Render has just
 * left in them.
 */
#include "engine/platform/sdl/detail/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/RichText.h"

namespace engine::sdl::detail {
namespace {

enum Flags : unsigned {
    kBold = 1,
    kWrap = 2,
    kRich = 4,
    kBestFit = 8,
    kRightToLeftUi = 16,
    kMirrored = 32,
    // Not a flag but a bit position: the alignment's value sits above the six flag bits, so bold
    // and wrap with alignment value 1 give 1 + 2 + 64 = 67.
    kAlignShift = 6
};

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Alpha is left out, so texts that differ only in the alpha of their colour share one texture,
// rendered opaque.
std::uint32_t PackRgb(const Color& color) {
    return (std::uint32_t{ToByte(color.r)} << 16) | (std::uint32_t{ToByte(color.g)} << 8) |
           ToByte(color.b);
}

SDL_Color Unpack(std::uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            255};
}

}  // namespace

// Leaves out the minimum size, the outline and the line spacing. Keys differing only there land on
// the same hash, and KeyEqual, which compares every field, tells them apart. A new key field must
// go into KeyEqual; adding it here is only a matter of speed.
std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(key.rgb);
    mix(static_cast<std::size_t>(key.widthPixels));
    mix(static_cast<std::size_t>(key.heightPixels));
    mix(key.flags);
    return hash;
}

bool TextCache::KeyEqual::operator()(const Key& a, const Key& b) const {
    return a.pixelSize == b.pixelSize && a.minPixelSize == b.minPixelSize && a.rgb == b.rgb &&
           a.outlineRgb == b.outlineRgb && a.widthPixels == b.widthPixels &&
           a.heightPixels == b.heightPixels && a.outlinePixels == b.outlinePixels &&
           a.lineSpacingPermille == b.lineSpacingPermille && a.flags == b.flags && a.text == b.text;
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// As with sprites, this must run while the renderer still exists, since the renderer takes its
// textures with it.
TextCache::~TextCache() {
    Clear();
}

// The pointer returned refers to the cache's own entry and is good only until Evict or Clear
// removes it.
const TextTexture* TextCache::Get(const Text& text, float pixelsPerUnit, Vec2 rectSize,
                                  std::uint64_t frame) {
    // Nothing is remembered in this case, so the text is tried again on the next call.
    if (!fonts_.HasFont()) return nullptr;
    // The key is built in a member, so its string can reuse its memory and a hit need not
    // allocate.
    Key& key = probe_;
    key.text.assign(DrawnString(text, drawnScratch_));
    // Font size is keyed in whole output pixels: 24 units at 1.5 pixels per unit give 36. A window
    // resize therefore renders again only when the rounded size or another key field changes.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    key.rgb = PackRgb(text.color);
    const bool wraps = text.wrap && rectSize.x > 0.0f;
    // The rect counts only when it shapes the layout, so a plain label keeps its texture while its
    // rect is resized. The cast rounds down, keeping the limit inside the rect: 100.4 units at 1.5
    // give 150, not 151.
    key.widthPixels = wraps || text.bestFit ? static_cast<int>(rectSize.x * pixelsPerUnit) : 0;
    key.heightPixels = text.bestFit ? static_cast<int>(rectSize.y * pixelsPerUnit) : 0;
    key.minPixelSize =
        text.bestFit ? std::max(1, static_cast<int>(std::lround(text.minFontSize * pixelsPerUnit)))
                     : 0;
    // A thin outline still gets one pixel: 0.2 units at 1.5 would round to 0.
    key.outlinePixels =
        text.outlineWidth > 0.0f
            ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * pixelsPerUnit)))
            : 0;
    // Without an outline its colour is zeroed, so that an unused setting does not cause a second
    // texture.
    key.outlineRgb = key.outlinePixels > 0 ? PackRgb(text.outlineColor) : 0;
    // Stored as a whole number so that keys compare exactly; a spacing of 1.25 becomes 1250.
    key.lineSpacingPermille = static_cast<int>(std::lround(text.lineSpacing * 1000.0f));
    // The interface direction belongs in the key because Render takes the paragraph's direction
    // from it; switching it must miss the old textures.
    key.flags = (text.bold ? kBold : 0u) | (wraps ? kWrap : 0u) | (text.richText ? kRich : 0u) |
                (text.bestFit ? kBestFit : 0u) | (IsRightToLeftInterface() ? kRightToLeftUi : 0u) |
                (text.HasNode() && text.GetNode().IsMirrored() ? kMirrored : 0u) |
                (static_cast<unsigned>(text.align) << kAlignShift);

    // The stamp is renewed for entries without a texture too, so Evict does not drop them while
    // they are still asked for.
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.lastUsed = frame;
    ++renders_;
    if (SDL_Surface* surface = Render(key, text, entry.width, entry.height, entry.align)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // The surface has exactly one owner from here: the entry when pixels are kept, otherwise
        // it is freed at once.
        if (keepPixels_ && entry.texture) {
            entry.pixels = surface;  // already ARGB8888
        } else {
            SDL_FreeSurface(surface);
        }
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    // Texts that draw nothing are remembered too, so they cost nothing next frame.
    auto [it, inserted] = textures_.emplace(key, entry);
    return it->second.texture ? &it->second : nullptr;
}

// Returns a surface the caller must free, or null when there is nothing to draw. The drawn size
// and alignment go back through the references.
SDL_Surface* TextCache::Render(const Key& key, const Text& text, int& width, int& height,
                               TextAlign& align) {
    runs_.clear();
    if (text.richText) {
        runs_ = richtext::Parse(key.text);
    } else {
        runs_.push_back({key.text, text.color, false});
    }
    // The direction is the whole paragraph's, so every line of it agrees.
    const bool rtl = (key.flags & kRightToLeftUi) != 0 || IsRightToLeft(key.text);
    align = DrawnAlign(text, rtl);
    const bool bold = (key.flags & kBold) != 0;
    const float wrapWidth = (key.flags & kWrap) ? static_cast<float>(key.widthPixels) : 0.0f;
    int lineHeight = 0;
    int size = key.pixelSize;
    // Without best fit this runs once. With it, a text of 40 and minimum 20 tries 40, 39 and so
    // on, and 20 is accepted even if it does not fit.
    for (;; --size) {
        if (!fonts_.Font(Script::Latin, size, bold, 0)) return nullptr;
        const MeasureText measure = [&](std::string_view utf8) {
            return static_cast<float>(fonts_.Measure(utf8, rtl, size, bold));
        };
        // The lines are broken afresh at each size, since narrower glyphs can put more words on a
        // line.
        LayoutText(runs_, wrapWidth, align, measure, layout_);
        metrics_ = fonts_.LineMetrics(key.text, size, bold);
        lineHeight = std::max(1, static_cast<int>(std::lround(
                                     static_cast<float>(metrics_.lineSkip) * text.lineSpacing)));
        if (!(key.flags & kBestFit) || size <= key.minPixelSize) break;
        const bool fitsWidth =
            key.widthPixels <= 0 || layout_.width <= static_cast<float>(key.widthPixels);
        const bool fitsHeight =
            key.heightPixels <= 0 ||
            static_cast<int>(layout_.lines.size()) * lineHeight <= key.heightPixels;
        if (fitsWidth && fitsHeight) break;
    }
    // The outline needs room on both sides. With pad 2, a layout 100.2 wide gives 101 + 4 = 105;
    // three lines of height 30 whose fonts need 34 give 60 + 34 + 4 = 98.
    const int pad = key.outlinePixels;
    width = static_cast<int>(std::ceil(layout_.width)) + 2 * pad;
    // The last line keeps room for the deepest descender of the fonts in use.
    height = static_cast<int>(layout_.lines.size() - 1) * lineHeight +
             std::max(lineHeight, metrics_.ascent + metrics_.descent) + 2 * pad;
    if (layout_.width <= 0.0f || width <= 0 || height <= 0) return nullptr;

    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    // Zero alpha everywhere lets CompositeOver copy the first glyph pixel on any spot unchanged.
    SDL_FillRect(target, nullptr, 0);
    for (std::size_t lineIndex = 0; lineIndex < layout_.lines.size(); ++lineIndex) {
        DrawLine(target, layout_.lines[lineIndex], static_cast<int>(lineIndex) * lineHeight, size,
                 bold, pad, rtl, key);
    }
    return target;
}

// Draws one line, with y as its top before the outline's padding. The segments are joined into one
// string first; script runs are then found in it and cut again where the colour changes.
void TextCache::DrawLine(SDL_Surface* target, const TextLine& line, int y, int size, bool bold,
                         int pad, bool rtl, const Key& key) {
    if (line.segmentCount == 0) return;
    // The line as one string, with the colour of every byte range, so runs can be
    // found across colour changes and colours kept across runs.
    struct Colored {
        std::size_t begin, end;
        SDL_Color color;
    };
    std::vector<Colored> colours;
    lineText_.clear();
    const SDL_Color base = Unpack(key.rgb);
    for (std::size_t i = 0; i < line.segmentCount; ++i) {
        const TextSegment& segment = layout_.segments[line.firstSegment + i];
        const SDL_Color color = segment.hasColor
                                    ? SDL_Color{ToByte(segment.color.r), ToByte(segment.color.g),
                                                ToByte(segment.color.b), 255}
                                    : base;
        // Ranges are byte offsets into the joined line, taken before the segment is appended, so
        // they touch without gaps.
        colours.push_back({lineText_.size(), lineText_.size() + segment.text.size(), color});
        lineText_ += segment.text;
    }
    // Only the first segment's position is used; from there x moves on by each piece's measured
    // advance.
    float x = layout_.segments[line.firstSegment].x;
    std::string piece;
    for (const ScriptRun& run : SplitScriptRuns(lineText_, rtl)) {
        TTF_Font* font = fonts_.Font(run.script, size, bold, 0);
        TTF_Font* outline = pad > 0 ? fonts_.Font(run.script, size, bold, pad) : nullptr;
        if (!font) return;
        // Latin marks in a right-to-left run are reversed by hand (brackets mirrored),
        // not shaped right to left.
        const bool latinReversed = run.rightToLeft && run.script == Script::Latin;
        FontSet::SetDirection(font, run.rightToLeft && !latinReversed);
        if (outline) FontSet::SetDirection(outline, run.rightToLeft && !latinReversed);
        // The run's pieces of one colour, drawn from the left: in reading order for a
        // left-to-right run, backwards for a right-to-left one.
        std::vector<Colored> pieces;
        for (const Colored& c : colours) {
            // Keeps the part of the colour range inside this run: ranges 0-5 and 5-11 against a
            // run 3-8 give pieces 3-5 and 5-8.
            const std::size_t begin = std::max(c.begin, run.begin);
            const std::size_t end = std::min(c.end, run.end);
            if (begin < end) pieces.push_back({begin, end, c.color});
        }
        if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (const Colored& p : pieces) {
            piece.assign(lineText_, p.begin, p.end - p.begin);
            if (latinReversed) piece = ReverseForRightToLeft(piece);
            int advance = 0;
            int ignored = 0;
            // The advance comes from the plain font even with an outline, so the outline does not
            // widen the spacing between pieces.
            TTF_SizeUTF8(font, piece.c_str(), &advance, &ignored);
            // For the top below, a line ascent of 30 and a font ascent of 24 at y 60 give 66,
            // which puts the baseline at 90, the same as 60 + 30.
            const int left = static_cast<int>(std::lround(x));
            // Every font's baseline on the line's one baseline.
            const int top = y + metrics_.ascent - TTF_FontAscent(font);
            // Each piece's box overlaps its neighbours' (glyphs overhang their
            // advance), so pieces are composited, never copied.
            if (outline) {
                // The outline goes down first so that the fill covers its middle. Its glyphs reach
                // pad pixels further on each side, which is why the fill is shifted by pad both
                // ways.
                if (SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(outline, piece.c_str(), Unpack(key.outlineRgb))) {
                    CompositeOver(glyphs, target, left, top);
                    SDL_FreeSurface(glyphs);
                }
            }
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.c_str(), p.color)) {
                CompositeOver(glyphs, target, left + pad, top + pad);
                SDL_FreeSurface(glyphs);
            }
            x += static_cast<float>(advance);
        }
    }
}

// Blends source over target with its corner at left, top. The target must already be ARGB8888,
// since its pixels are read as such without a check; the source is converted if needed and stays
// the caller's to free.
void CompositeOver(SDL_Surface* source, SDL_Surface* target, int left, int top) {
    if (!source || !target || source->w <= 0 || source->h <= 0) return;
    SDL_Surface* converted = nullptr;
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) return;
        source = converted;
    }
    // Cuts the area to the target, so a piece may hang over an edge: with left -3, drawing starts
    // at column 0 and reads the source from column 3.
    const int x0 = std::max(0, left);
    const int y0 = std::max(0, top);
    const int x1 = std::min(target->w, left + source->w);
    const int y1 = std::min(target->h, top + source->h);
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int y = y0; y < y1; ++y) {
        // Pitch counts bytes and may include padding, so rows are found on a byte pointer before
        // the cast to pixels.
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(source->pixels) + (y - top) * source->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 s = from[x - left];
            const Uint32 sa = s >> 24;
            if (sa == 0) continue;
            const Uint32 d = to[x];
            const Uint32 da = d >> 24;
            // An opaque source pixel or an empty target pixel makes the result the source itself,
            // with no rounding.
            if (sa == 255 || da == 0) {
                to[x] = s;
                continue;
            }
            // Straight alpha: out = s*sa + d*da*(1 - sa), divided by the new alpha,
            // in units of 255*255 so nothing is rounded away before the division.
            const Uint32 dWeight = da * (255 - sa);
            // Source alpha 128 over an opaque pixel gives 128 * 255 + 255 * 127 = 65025, which is
            // alpha 255 again. It cannot be zero here, as sa is at least 1, so the division below
            // is defined.
            const Uint32 outA255 = sa * 255 + dWeight;  // alpha * 255
            const auto channel = [&](int shift) {
                const Uint32 sc = (s >> shift) & 0xFF;
                const Uint32 dc = (d >> shift) & 0xFF;
                // Adding half the divisor rounds to the nearest value: 255 over 0 with the weights
                // above gives 128. The sum stays below 17 million, well within 32 bits.
                return (sc * sa * 255 + dc * dWeight + outA255 / 2) / outA255;
            };
            to[x] = (((outA255 + 127) / 255) << 24) | (channel(16) << 16) | (channel(8) << 8) |
                    channel(0);
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    if (converted) SDL_FreeSurface(converted);
}

void TextCache::Evict(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An entry used in this frame has a difference of 0 and always stays. Entries without a
        // texture expire in the same way.
        if (frame - it->second.lastUsed > idleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.pixels) SDL_FreeSurface(it->second.pixels);
            // erase returns the next entry, so the loop must not step forward itself here.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear() {
    for (auto& [key, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        if (entry.pixels) SDL_FreeSurface(entry.pixels);
    }
    textures_.clear();
}

}  // namespace engine::sdl::detail
