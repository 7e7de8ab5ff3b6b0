// The software blitter's blending against source-over written out channel by
// channel: the packed arithmetic must give the same bytes for every alpha.
#include "engine/platform/sdl/detail/AffineBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace engine::sdl::detail {
namespace {

std::uint32_t Floor255(std::uint32_t x) {
    return x / 255;
}

// Straight-alpha source-over with floor division, the definition the blitter keeps.
std::uint32_t Reference(std::uint32_t s, SDL_Color tint, std::uint32_t d) {
    // Alpha is the top byte of ARGB8888, and the tint scales it like the colours: 128 under a tint
    // alpha of 180 gives 23040 / 255, floored to 90. A tint of 255 changes nothing.
    std::uint32_t a = Floor255((s >> 24) * tint.a);
    const std::uint32_t r = Floor255(((s >> 16) & 0xFF) * tint.r);
    const std::uint32_t g = Floor255(((s >> 8) & 0xFF) * tint.g);
    const std::uint32_t b = Floor255((s & 0xFF) * tint.b);
    // Tinting can floor a faint source to nothing: alpha 1 with tint alpha 180 becomes 0, and the
    // target then keeps its exact value.
    if (a == 0) return d;
    const std::uint32_t inverse = 255 - a;
    const std::uint32_t outA = a + Floor255((d >> 24) * inverse);
    // The target's colour is weighted by the inverse alone, not by its own alpha, and the sum is
    // not divided by outA. White at alpha 128 over 0x00000000 therefore gives 0x80808080.
    const std::uint32_t outR = Floor255(r * a + ((d >> 16) & 0xFF) * inverse);
    const std::uint32_t outG = Floor255(g * a + ((d >> 8) & 0xFF) * inverse);
    const std::uint32_t outB = Floor255(b * a + (d & 0xFF) * inverse);
    return (outA << 24) | (outR << 16) | (outG << 8) | outB;
}

struct Surfaces {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Surfaces() {
        SDL_FreeSurface(source);
        SDL_FreeSurface(target);
    }
    void Fill(SDL_Surface* surface, std::uint32_t value) {
        auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
        // Pitch is in bytes, so dividing by 4 counts whole pixels, with any padding at the row
        // ends included.
        for (int i = 0; i < surface->h * surface->pitch / 4; ++i) pixels[i] = value;
    }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x];
    }
};

// The top byte is the target's own alpha, so these cover clear, opaque, half and nearly clear
// targets.
constexpr std::uint32_t kTargets[] = {0x00000000u, 0xFFFFFFFFu, 0x80402010u, 0xFF7F3F1Fu,
                                      0x01FE02FDu};
constexpr std::uint32_t kColours[] = {0x000000u, 0xFFFFFFu, 0x12C8F0u, 0xFF0001u};
constexpr std::uint32_t kAlphas[] = {0, 1, 2, 77, 128, 200, 254, 255};

TEST(AffineBlit, BlendsEveryAlphaLikeSourceOverWithAndWithoutATint) {
    Surfaces s;
    ASSERT_TRUE(s.source && s.target);
    const SDL_Rect clip{0, 0, 4, 4};
    AffineQuad quad;  // texture over the whole 4 x 4 target, upright at its own size
    quad.uAxisX = 4.0f;
    quad.vAxisY = 4.0f;
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 100, 50, 180}}) {
        for (std::uint32_t alpha : kAlphas) {
            for (std::uint32_t colour : kColours) {
                for (std::uint32_t d : kTargets) {
                    const std::uint32_t source = (alpha << 24) | colour;
                    s.Fill(s.source, source);
                    // The blit blends in place, so without a refill the last result would become
                    // the next case's target.
                    s.Fill(s.target, d);
                    BlitAffine(s.target, clip, s.source, quad, tint);
                    ASSERT_EQ(s.At(1, 2), Reference(source, tint, d))
                        << std::hex << "source " << source << " over " << d << " tint a "
                        << int{tint.a};
                }
            }
        }
    }
}

TEST(AffineBlit, FillsTrianglesLikeSourceOverAndKeepsInsideTheClip) {
    Surfaces s;
    ASSERT_TRUE(s.target);
    // The long side runs along x + y = 8; the farthest pixel centre, (3.5, 3.5), sums to 7 and so
    // lies inside.
    const float x[3] = {0.0f, 8.0f, 0.0f};
    const float y[3] = {0.0f, 0.0f, 8.0f};  // covers the whole 4 x 4 target
    for (std::uint32_t alpha : kAlphas) {
        for (std::uint32_t colour : kColours) {
            for (std::uint32_t d : kTargets) {
                s.Fill(s.target, d);
                const SDL_Color color{static_cast<Uint8>(colour >> 16),
                                      static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                                      static_cast<Uint8>(alpha)};
                // The clip admits columns 0 and 1 only. Pixel (2, 1) is inside the triangle but
                // outside the clip, so it must keep d.
                FillTriangle(s.target, SDL_Rect{0, 0, 2, 4}, x, y, color);
                ASSERT_EQ(s.At(1, 1), Reference((alpha << 24) | colour, {255, 255, 255, 255}, d))
                    << std::hex << "colour " << colour << " alpha " << alpha << " over " << d;
                ASSERT_EQ(s.At(2, 1), d) << "drew outside its clip";
            }
        }
    }
}

}  // namespace
}  // namespace engine::sdl::detail
