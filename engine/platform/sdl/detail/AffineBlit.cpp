#include "engine/platform/sdl/detail/AffineBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl::detail {
namespace {

// x / 255 for x in 0..65025, exact.
inline std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The x range [from, to) of one row where lo <= a + b * x < hi.
bool Range(float a, float b, float lo, float hi, float& from, float& to) {
    if (std::fabs(b) < 1e-9f) {
        if (a < lo || a >= hi) return false;
        return true;
    }
    float x0 = (lo - a) / b;
    float x1 = (hi - a) / b;
    if (x0 > x1) std::swap(x0, x1);
    from = std::max(from, x0);
    to = std::min(to, x1);
    return from < to;
}

// x / 255 in each 16-bit lane of x (lanes 0..65025), exact.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source-over of a straight-alpha colour whose alpha is 1..254 onto the target
// pixel. Red and blue share one multiply, green and alpha another: alpha comes out
// as a + da * (255 - a) / 255, written as (255 * a + da * (255 - a)) / 255.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t a, std::uint32_t d) {
    const std::uint32_t inverse = 255 - a;
    const std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * inverse;
    const std::uint32_t ag =
        (((s >> 8) & 0xFFu) | 0x00FF0000u) * a + ((d >> 8) & 0x00FF00FFu) * inverse;
    return Div255Lanes(rb) | (Div255Lanes(ag) << 8);
}

// Multiplies a straight-alpha pixel by the tint, channel by channel.
inline std::uint32_t Tinted(std::uint32_t s, SDL_Color tint) {
    const std::uint32_t a = Div255((s >> 24) * tint.a);
    const std::uint32_t r = Div255(((s >> 16) & 0xFF) * tint.r);
    const std::uint32_t g = Div255(((s >> 8) & 0xFF) * tint.g);
    const std::uint32_t b = Div255((s & 0xFF) * tint.b);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Source-over of one straight-alpha pixel, tinted, onto the target pixel. An
// opaque source pixel is stored as it is: its alpha byte is already 255.
template <bool kPlainTint>
inline void Blend(std::uint32_t* dst, std::uint32_t s, SDL_Color tint) {
    if constexpr (!kPlainTint) s = Tinted(s, tint);
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    if (a == 255) {
        *dst = s;
        return;
    }
    *dst = Over(s, a, *dst);
}

// One row's span [0, count) of target pixels, sampling source row `row` (upright)
// or stepping down the rows too (turned).
template <bool kPlainTint>
void BlendRow(std::uint32_t* dst, int count, const std::uint8_t* srcBase, int pitch, std::int32_t u,
              std::int32_t v, std::int32_t stepU, std::int32_t stepV, std::int32_t maxU,
              std::int32_t maxV, SDL_Color tint) {
    if (stepV == 0) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(srcBase + std::clamp(v >> 16, 0, maxV) * pitch);
        const std::int32_t first = u >> 16;
        if (stepU == 65536 && first >= 0 && first + count - 1 <= maxU) {
            // Drawn at the texture's own size: the source runs along with the target.
            const std::uint32_t* src = row + first;
            for (int i = 0; i < count; ++i) Blend<kPlainTint>(dst + i, src[i], tint);
            return;
        }
        for (int i = 0; i < count; ++i, u += stepU) {
            Blend<kPlainTint>(dst + i, row[std::clamp(u >> 16, 0, maxU)], tint);
        }
        return;
    }
    for (int i = 0; i < count; ++i, u += stepU, v += stepV) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(srcBase + std::clamp(v >> 16, 0, maxV) * pitch);
        Blend<kPlainTint>(dst + i, row[std::clamp(u >> 16, 0, maxU)], tint);
    }
}

}  // namespace

bool CanBlitAffine(const SDL_Surface* target) {
    if (!target || !target->format || target->format->BytesPerPixel != 4) return false;
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void BlitAffine(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* source,
                const AffineQuad& q, SDL_Color tint) {
    if (!CanBlitAffine(target) || !source || source->w <= 0 || source->h <= 0) return;
    const float det = q.uAxisX * q.vAxisY - q.uAxisY * q.vAxisX;
    if (std::fabs(det) < 1e-6f) return;
    // Inverse map: target pixel -> (u, v).
    const float uPerX = q.vAxisY / det;
    const float uPerY = -q.vAxisX / det;
    const float vPerX = -q.uAxisY / det;
    const float vPerY = q.uAxisX / det;

    // Bounds of the drawn part, clipped.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (float u : {q.uMin, q.uMax}) {
        for (float v : {q.vMin, q.vMax}) {
            const float x = q.originX + u * q.uAxisX + v * q.vAxisX;
            const float y = q.originY + u * q.uAxisY + v * q.vAxisY;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    SDL_Rect area{0, 0, target->w, target->h};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&area, &clip, &clipped)) return;
    const int rowFirst = std::max(clipped.y, static_cast<int>(std::floor(minY)));
    const int rowEnd = std::min(clipped.y + clipped.h, static_cast<int>(std::ceil(maxY)));
    const int columnFirst = std::max(clipped.x, static_cast<int>(std::floor(minX)));
    const int columnEnd = std::min(clipped.x + clipped.w, static_cast<int>(std::ceil(maxX)));
    if (rowFirst >= rowEnd || columnFirst >= columnEnd) return;

    const auto* srcBase = static_cast<const std::uint8_t*>(source->pixels);
    auto* dstBase = static_cast<std::uint8_t*>(target->pixels);
    const float texW = static_cast<float>(source->w);
    const float texH = static_cast<float>(source->h);
    constexpr float kOne = 65536.0f;  // 16.16 fixed point
    const auto stepU = static_cast<std::int32_t>(uPerX * texW * kOne);
    const auto stepV = static_cast<std::int32_t>(vPerX * texH * kOne);
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const std::int32_t maxU = source->w - 1;
    const std::int32_t maxV = source->h - 1;

    for (int y = rowFirst; y < rowEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f - q.originY;
        // u, v at x = 0 of this row (pixel centres).
        const float rowU = (0.5f - q.originX) * uPerX + py * uPerY;
        const float rowV = (0.5f - q.originX) * vPerX + py * vPerY;
        float from = static_cast<float>(columnFirst);
        float to = static_cast<float>(columnEnd);
        if (!Range(rowU, uPerX, q.uMin, q.uMax, from, to)) continue;
        if (!Range(rowV, vPerX, q.vMin, q.vMax, from, to)) continue;
        const int xFirst = std::max(columnFirst, static_cast<int>(std::ceil(from)));
        const int xEnd = std::min(columnEnd, static_cast<int>(std::ceil(to)));
        if (xFirst >= xEnd) continue;
        const float startX = static_cast<float>(xFirst);
        auto u = static_cast<std::int32_t>((rowU + uPerX * startX) * texW * kOne);
        auto v = static_cast<std::int32_t>((rowV + vPerX * startX) * texH * kOne);
        auto* dst = reinterpret_cast<std::uint32_t*>(dstBase + y * target->pitch) + xFirst;
        if (plainTint) {
            BlendRow<true>(dst, xEnd - xFirst, srcBase, source->pitch, u, v, stepU, stepV, maxU,
                           maxV, tint);
        } else {
            BlendRow<false>(dst, xEnd - xFirst, srcBase, source->pitch, u, v, stepU, stepV, maxU,
                            maxV, tint);
        }
    }
}

void FillTriangle(SDL_Surface* target, const SDL_Rect& clip, const float x[3], const float y[3],
                  SDL_Color color) {
    if (!CanBlitAffine(target) || color.a == 0) return;
    float area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (std::fabs(area) < 1e-6f) return;
    // Counter-clockwise in pixel space (y down), so every edge test is "inside >= 0".
    int order[3] = {0, 1, 2};
    if (area < 0) {
        std::swap(order[1], order[2]);
        area = -area;
    }
    const float ax = x[order[0]], ay = y[order[0]];
    const float bx = x[order[1]], by = y[order[1]];
    const float cx = x[order[2]], cy = y[order[2]];
    SDL_Rect bounds{0, 0, target->w, target->h};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&bounds, &clip, &clipped)) return;
    const int rowFirst =
        std::max(clipped.y, static_cast<int>(std::floor(std::min({ay, by, cy}) - 0.5f)));
    const int rowEnd =
        std::min(clipped.y + clipped.h, static_cast<int>(std::ceil(std::max({ay, by, cy}) + 0.5f)));
    const int columnFirst = clipped.x;
    const int columnEnd = clipped.x + clipped.w;
    // Edge (p, q): inside where (qx - px) * (Y - py) - (qy - py) * (X - px) >= 0.
    struct Edge {
        float a, b, c;  // value = a * X + b * Y + c
        bool topLeft;
    };
    const auto edge = [](float px, float py, float qx, float qy) {
        Edge e{-(qy - py), qx - px, (qy - py) * px - (qx - px) * py, false};
        // Top-left rule: a top edge (horizontal, going left) or a left edge (going down).
        e.topLeft = (qy == py && qx < px) || qy > py;
        return e;
    };
    const Edge edges[3] = {edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)};
    const std::uint32_t alpha = color.a;
    const std::uint32_t inverse = 255 - alpha;
    // The colour's share of every blended pixel, red with blue and alpha with green
    // (see Over).
    const std::uint32_t sourceRb = ((std::uint32_t{color.r} << 16) | color.b) * alpha;
    const std::uint32_t sourceAg = (0x00FF0000u | color.g) * alpha;
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    for (int row = rowFirst; row < rowEnd; ++row) {
        const float py = static_cast<float>(row) + 0.5f;
        // The span of pixel centres X + 0.5 inside all three edges.
        float from = static_cast<float>(columnFirst);
        float to = static_cast<float>(columnEnd);
        bool empty = false;
        for (const Edge& e : edges) {
            // a * (X + 0.5) + b * py + c >= 0 (> 0 for edges that are not top-left).
            const float k = e.b * py + e.c + e.a * 0.5f;
            if (std::fabs(e.a) < 1e-9f) {
                if (k < 0.0f || (k == 0.0f && !e.topLeft)) empty = true;
                continue;
            }
            const float bound = -k / e.a;
            if (e.a > 0) {
                from = std::max(from, e.topLeft ? std::ceil(bound) : std::floor(bound) + 1.0f);
            } else {
                to = std::min(to, e.topLeft ? std::floor(bound) + 1.0f : std::ceil(bound));
            }
        }
        if (empty || from >= to) continue;
        auto* dst =
            reinterpret_cast<std::uint32_t*>(base + row * target->pitch) + static_cast<int>(from);
        const int count = static_cast<int>(to) - static_cast<int>(from);
        if (alpha == 255) {
            const std::uint32_t solid = 0xFF000000u | (std::uint32_t{color.r} << 16) |
                                        (std::uint32_t{color.g} << 8) | color.b;
            std::fill(dst, dst + count, solid);
            continue;
        }
        for (int i = 0; i < count; ++i, ++dst) {
            const std::uint32_t d = *dst;
            const std::uint32_t rb = sourceRb + (d & 0x00FF00FFu) * inverse;
            const std::uint32_t ag = sourceAg + ((d >> 8) & 0x00FF00FFu) * inverse;
            *dst = Div255Lanes(rb) | (Div255Lanes(ag) << 8);
        }
    }
}

}  // namespace engine::sdl::detail
