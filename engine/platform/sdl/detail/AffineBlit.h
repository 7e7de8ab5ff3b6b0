// Textured, tinted parallelograms and flat-coloured triangles drawn straight into
// a 32-bit surface, for the software renderer. SDL's software renderer draws rotated or scaled
// sprites through its triangle path, which blends through a scratch surface per triangle; this
// walks each row's span once with fixed-point texture steps and nearest sampling, several times
// faster for the sea's thousand fish.
#pragma once

#include <SDL.h>

namespace engine::sdl::detail {

struct AffineQuad {
    // Where texture coordinates (u, v) land in target pixels: origin + u * uAxis
    // + v * vAxis, with u and v from 0 to 1 across the whole texture.
    float originX = 0, originY = 0;
    float uAxisX = 0, uAxisY = 0;
    float vAxisX = 0, vAxisY = 0;
    // The part of the texture drawn (a partly filled image draws less).
    float uMin = 0, uMax = 1, vMin = 0, vMax = 1;
};

// Whether BlitAffine can draw into the surface: 32 bits per pixel, ARGB or XRGB order.
bool CanBlitAffine(const SDL_Surface* target);

// Blends source (ARGB8888, straight alpha) times tint over target inside clip.
// A degenerate quad draws nothing.
void BlitAffine(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                const AffineQuad& quad, SDL_Color tint);

// Blends a triangle of one colour over target inside clip; x, y in pixels. Pixels
// whose centre lies inside (or on the top-left edges) are drawn, so triangles
// sharing an edge never draw a pixel twice.
void FillTriangle(SDL_Surface* target, const SDL_Rect& clip, const float x[3], const float y[3],
                  SDL_Color color);

}  // namespace engine::sdl::detail
