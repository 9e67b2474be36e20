#include "engine/gfx/SoftwareBlitter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PLINKORY_HAVE_AVX2_PATH 1
#endif

namespace engine {
namespace {

// One pixel as SDL 2.26's alpha blitter computes it (checked against it in the tests): a source alpha of 0
// keeps the destination, 255 replaces it, otherwise every channel becomes (s·a >> 8) + (d·(255 − a) >> 8), with
// 255 standing in for the source's own alpha channel.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    const uint32_t na = 255 - a;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = (((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * na >> 8);
        out |= c << shift;
    }
    const uint32_t alpha = (255 * a >> 8) + ((d >> 24) * na >> 8);
    return out | (alpha << 24);
}

// Rows of a screen-wide surface lie 2,160 bytes apart, too far for the hardware prefetcher to follow a
// rectangle down the screen, and a frame drawn 16 ms after the last finds its pixels out of the caches: each
// row's lines are asked for a few rows before they are blended (three to sixteen rows ahead measured alike on
// a picture's width of rows). Only addresses inside the span are formed.
constexpr int kRowsAhead = 4;

inline void Prefetch(const void* at) {
#if defined(__x86_64__) || defined(__i386__)
    // As an asm statement: a helper made only of __builtin_prefetch reads as doing nothing, and its calls go.
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

inline void PrefetchSpan(const void* from, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(from);
    const uintptr_t start = reinterpret_cast<uintptr_t>(p);
    for (size_t at = 0; at < bytes; at = (((start + at) | 63u) + 1u) - start) Prefetch(p + at);
}

#if defined(PLINKORY_HAVE_AVX2_PATH)
// Eight pixels at a time on processors that have AVX2 (chosen at run time); the same steps as the SSE2 loop.
// The last few pixels of a row go through the same steps with masked loads and stores, so that short rows
// (a turned picture's are mostly short) never fall back to one pixel at a time.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i src, __m256i dst, __m256i transparent, __m256i opaque) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ff = _mm256_set1_epi16(255);
    const __m256i alphaLane = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    __m256i out[2];
    for (int half = 0; half < 2; ++half) {
        __m256i s16 = half ? _mm256_unpackhi_epi8(src, zero) : _mm256_unpacklo_epi8(src, zero);
        const __m256i d16 = half ? _mm256_unpackhi_epi8(dst, zero) : _mm256_unpacklo_epi8(dst, zero);
        __m256i a = _mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        s16 = _mm256_or_si256(_mm256_andnot_si256(alphaLane, s16), _mm256_and_si256(alphaLane, ff));
        const __m256i fromSrc = _mm256_srli_epi16(_mm256_mullo_epi16(s16, a), 8);
        const __m256i fromDst = _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(ff, a)), 8);
        out[half] = _mm256_add_epi16(fromSrc, fromDst);
    }
    __m256i blended = _mm256_packus_epi16(out[0], out[1]);
    blended = _mm256_blendv_epi8(blended, src, opaque);
    return _mm256_blendv_epi8(blended, dst, transparent);
}

__attribute__((target("avx2"))) int BlendRowAvx2(const uint32_t* s, uint32_t* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i a32 = _mm256_srli_epi32(src, 24);
        const __m256i transparent = _mm256_cmpeq_epi32(a32, zero);
        if (_mm256_movemask_epi8(transparent) == -1) continue;
        const __m256i opaque = _mm256_cmpeq_epi32(a32, full);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), src);
            continue;
        }
        const __m256i dst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Blend8(src, dst, transparent, opaque));
    }
    if (i < n) {
        // Lanes past the end load as transparent and are never stored.
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256i src = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
        const __m256i a32 = _mm256_srli_epi32(src, 24);
        const __m256i transparent = _mm256_cmpeq_epi32(a32, zero);
        if (_mm256_movemask_epi8(transparent) != -1) {
            const __m256i opaque = _mm256_cmpeq_epi32(a32, full);
            const __m256i dst = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, Blend8(src, dst, transparent, opaque));
        }
        i = n;
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void BlendRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(PLINKORY_HAVE_AVX2_PATH)
    if (HasAvx2()) i = BlendRowAvx2(s, d, n);
    s += i;
    d += i;
    n -= i;
    i = 0;
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(255);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);  // the alpha word of each pixel
    const __m128i full = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a32 = _mm_srli_epi32(src, 24);
        const __m128i transparent = _mm_cmpeq_epi32(a32, zero);
        if (_mm_movemask_epi8(transparent) == 0xFFFF) continue;
        const __m128i opaque = _mm_cmpeq_epi32(a32, full);
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        __m128i out[2];
        for (int half = 0; half < 2; ++half) {
            __m128i s16 = half ? _mm_unpackhi_epi8(src, zero) : _mm_unpacklo_epi8(src, zero);
            const __m128i d16 = half ? _mm_unpackhi_epi8(dst, zero) : _mm_unpacklo_epi8(dst, zero);
            // Each pixel's alpha in all four of its words.
            __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
            s16 = _mm_or_si128(_mm_andnot_si128(alphaLane, s16), _mm_and_si128(alphaLane, ff));
            // Both products fit an unsigned word (at most 255 · 255).
            const __m128i fromSrc = _mm_srli_epi16(_mm_mullo_epi16(s16, a), 8);
            const __m128i fromDst = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(ff, a)), 8);
            out[half] = _mm_add_epi16(fromSrc, fromDst);
        }
        __m128i blended = _mm_packus_epi16(out[0], out[1]);
        blended = _mm_or_si128(_mm_and_si128(opaque, src), _mm_andnot_si128(opaque, blended));
        blended = _mm_or_si128(_mm_and_si128(transparent, dst), _mm_andnot_si128(transparent, blended));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), blended);
    }
#endif
    for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i]);
}

// Narrows [first, last] to the steps i where start + i * step, read as 16.16 fixed point, falls in the pixels
// [from, to). Runs for every row of every turned picture: a floating-point guess, made exact by a step or two,
// in place of 64-bit divisions.
bool InsideSpan(int start, int step, double inv, int from, int to, int& first, int& last) {
    const long long lo = static_cast<long long>(from) * 65536, hi = static_cast<long long>(to) * 65536 - 1;
    if (step == 0) return start >= lo && start <= hi && first <= last;
    const auto at = [&](long long i) { return start + i * step; };
    // Entering the range (monotone in i: false, then true) and still in it (true, then false).
    const auto entered = [&](long long i) { return step > 0 ? at(i) >= lo : at(i) <= hi; };
    const auto within = [&](long long i) { return step > 0 ? at(i) <= hi : at(i) >= lo; };
    // Truncated quotients (`inv` is 1.0 / step), off by at most one from the ends; the loops below settle them
    // exactly.
    long long low = static_cast<long long>(static_cast<double>((step > 0 ? lo : hi) - start) * inv);
    long long high = static_cast<long long>(static_cast<double>((step > 0 ? hi : lo) - start) * inv);
    while (entered(low - 1)) --low;
    while (!entered(low)) ++low;
    while (!within(high)) --high;
    while (within(high + 1)) ++high;
    first = static_cast<int>(std::max<long long>(first, low));
    last = static_cast<int>(std::min<long long>(last, high));
    return first <= last;
}

#if defined(PLINKORY_HAVE_AVX2_PATH)
__attribute__((target("avx2"))) int GatherTurnedAvx2(const uint32_t* pixels, int pitch, int sw, int sh, bool flipX,
                                                     bool flipY, int sdx, int sdy, int icos, int isin, uint32_t* out,
                                                     int n) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(sdx), _mm256_mullo_epi32(lane, _mm256_set1_epi32(icos)));
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(sdy), _mm256_mullo_epi32(lane, _mm256_set1_epi32(isin)));
    const __m256i stepX = _mm256_set1_epi32(icos * 8), stepY = _mm256_set1_epi32(isin * 8);
    const __m256i lastX = _mm256_set1_epi32(sw), lastY = _mm256_set1_epi32(sh), rowPitch = _mm256_set1_epi32(pitch);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i dx = _mm256_srai_epi32(vx, 16), dy = _mm256_srai_epi32(vy, 16);
        if (flipX) dx = _mm256_sub_epi32(lastX, dx);
        if (flipY) dy = _mm256_sub_epi32(lastY, dy);
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(dy, rowPitch), dx);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), index, 4));
        vx = _mm256_add_epi32(vx, stepX);
        vy = _mm256_add_epi32(vy, stepY);
    }
    if (i < n) {
        // The last few: lanes past the end read nothing (the row has room for eight more).
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        __m256i dx = _mm256_srai_epi32(vx, 16), dy = _mm256_srai_epi32(vy, 16);
        if (flipX) dx = _mm256_sub_epi32(lastX, dx);
        if (flipY) dy = _mm256_sub_epi32(lastY, dy);
        const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(dy, rowPitch), dx);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(pixels),
                                                        index, mask, 4));
        i = n;
    }
    return i;
}
#endif

// The source pixels under n steps of a turned row (every step known to fall inside the source).
void GatherTurned(const uint32_t* pixels, int pitch, int sw, int sh, bool flipX, bool flipY, int sdx, int sdy,
                  int icos, int isin, uint32_t* out, int n) {
    int i = 0;
#if defined(PLINKORY_HAVE_AVX2_PATH)
    if (HasAvx2()) i = GatherTurnedAvx2(pixels, pitch, sw, sh, flipX, flipY, sdx, sdy, icos, isin, out, n);
#endif
    sdx += i * icos;
    sdy += i * isin;
    for (; i < n; ++i, sdx += icos, sdy += isin) {
        int dx = sdx >> 16, dy = sdy >> 16;
        if (flipX) dx = sw - dx;
        if (flipY) dy = sh - dy;
        out[i] = pixels[static_cast<size_t>(dy) * pitch + dx];
    }
}

}  // namespace

bool SoftwareBlitter::Blend(const SDL_Surface* src, int sx, int sy, int sw, int sh, SDL_Surface* dst, int x, int y,
                            int cx, int cy, int cw, int ch) {
    if (!src || !dst || src->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        dst->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(dst) || SDL_MUSTLOCK(src)) {
        return false;
    }
    // The part of the source inside its surface, then of the destination inside clip and surface.
    sw = std::min(sw, src->w - sx);
    sh = std::min(sh, src->h - sy);
    if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0) return sx >= 0 && sy >= 0;
    const int left = std::max({x, cx, 0});
    const int top = std::max({y, cy, 0});
    const int right = std::min({x + sw, cx + cw, dst->w});
    const int bottom = std::min({y + sh, cy + ch, dst->h});
    if (left >= right || top >= bottom) return true;
    const int width = right - left;
    const size_t bytes = static_cast<size_t>(width) * 4;
    const auto* srcPixels = static_cast<const uint8_t*>(src->pixels);
    auto* dstPixels = static_cast<uint8_t*>(dst->pixels);
    const size_t srcPitch = static_cast<size_t>(src->pitch), dstPitch = static_cast<size_t>(dst->pitch);
    const auto srcRow = [&](int row) {
        return reinterpret_cast<const uint32_t*>(srcPixels + static_cast<size_t>(sy + row - y) * srcPitch) +
               (sx + left - x);
    };
    const auto dstRow = [&](int row) {
        return reinterpret_cast<uint32_t*>(dstPixels + static_cast<size_t>(row) * dstPitch) + left;
    };
    const auto prefetch = [&](int row) {
        PrefetchSpan(srcRow(row), bytes);
        PrefetchSpan(dstRow(row), bytes);
    };
    for (int row = top; row < std::min(bottom, top + kRowsAhead); ++row) prefetch(row);
    for (int row = top; row < bottom; ++row) {
        if (row + kRowsAhead < bottom) prefetch(row + kRowsAhead);
        BlendRow(srcRow(row), dstRow(row), width);
    }
    return true;
}

namespace {

// How a picture turns: the box SDL sizes for it and the fixed-point steps that sample it, shared by drawing a
// turned picture and keeping one.
struct TurnPlan {
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    int icos = 0, isin = 0;
    double invCos = 0, invSin = 0;  // 1.0 / icos and 1.0 / isin, for every row's span
    double cosFromX = 0, sinFromX = 0;  // the steps times the box's first column, from the centre
    int fromU = 0, toU = 0, fromV = 0, toV = 0;  // the sampled columns and rows worth reading
    bool nothing = false;                         // no pixel of the picture is visible
    double centreX = 0, centreY = 0;
    int fixedCx = 0, fixedCy = 0;
    int sw = 0, sh = 0, pitch = 0;
    bool flipX = false, flipY = false;
    const uint32_t* pixels = nullptr;
};

// Plans the turn of a w x h picture, all but where its pixels are.
bool PlanGeometry(int w, int h, double angle, float centreX, float centreY, bool flipX, bool flipY,
                  const IntRect* content, TurnPlan& plan) {
    if (w <= 0 || h <= 0) return false;
    const int quarter = static_cast<int>(angle / 90);
    if (quarter == angle / 90) return false;
    // The turned picture's box, as SDL sizes it: the four corner pixels' centres turned about the centre.
    const double rad = angle * (M_PI / 180.0);
    const double sine = std::sin(rad), cosine = std::cos(rad);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double sx = corners[i][0] - centreX, sy = corners[i][1] - centreY;
        const double px = cosine * sx - sine * sy + centreX, py = sine * sx + cosine * sy + centreY;
        minX = i == 0 ? px : std::min(minX, px);
        maxX = i == 0 ? px : std::max(maxX, px);
        minY = i == 0 ? py : std::min(minY, py);
        maxY = i == 0 ? py : std::max(maxY, py);
    }
    plan.boxX = static_cast<int>(std::floor(minX));
    plan.boxY = static_cast<int>(std::floor(minY));
    plan.boxW = static_cast<int>(std::ceil(maxX)) - plan.boxX;
    plan.boxH = static_cast<int>(std::ceil(maxY)) - plan.boxY;
    // Each box pixel samples the source in 16.16 fixed point, stepping by the turn's cosine and reversed sine.
    plan.isin = static_cast<int>(-sine * 65536.0);
    plan.icos = static_cast<int>(cosine * 65536.0);
    plan.invCos = plan.icos != 0 ? 1.0 / plan.icos : 0.0;
    plan.invSin = plan.isin != 0 ? 1.0 / plan.isin : 0.0;
    plan.centreX = centreX;
    plan.centreY = centreY;
    const double fromX = static_cast<double>(plan.boxX) + 0.5 - plan.centreX;
    plan.cosFromX = plan.icos * fromX;
    plan.sinFromX = plan.isin * fromX;
    plan.fixedCx = static_cast<int>(centreX * 65536.0);
    plan.fixedCy = static_cast<int>(centreY * 65536.0);
    // Outside the content every pixel is transparent and would leave the screen as it is.
    plan.fromU = 0;
    plan.toU = w;
    plan.fromV = 0;
    plan.toV = h;
    if (content != nullptr) {
        const int c0 = std::clamp(content->x, 0, w), c1 = std::clamp(content->x + content->w, c0, w);
        const int r0 = std::clamp(content->y, 0, h), r1 = std::clamp(content->y + content->h, r0, h);
        plan.nothing = c0 >= c1 || r0 >= r1;
        plan.fromU = flipX ? w - c1 : c0;
        plan.toU = flipX ? w - c0 : c1;
        plan.fromV = flipY ? h - r1 : r0;
        plan.toV = flipY ? h - r0 : r1;
    }
    plan.sw = w - 1;
    plan.sh = h - 1;
    plan.flipX = flipX;
    plan.flipY = flipY;
    return true;
}

// Plans the turn of the top-left w x h of `src`.
bool PlanTurn(const SDL_Surface* src, int w, int h, double angle, float centreX, float centreY, bool flipX,
              bool flipY, const IntRect* content, TurnPlan& plan) {
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(src) || w > src->w || h > src->h ||
        !PlanGeometry(w, h, angle, centreX, centreY, flipX, flipY, content, plan)) {
        return false;
    }
    plan.pitch = src->pitch / 4;
    plan.pixels = static_cast<const uint32_t*>(src->pixels);
    return true;
}

// A stretch of a box row that samples inside the picture: box columns [first, last] counted from the first
// column drawn, and the sampling point at `first`. Empty when last < first.
struct Stretch {
    int first = 0, last = -1;
    int sdx = 0, sdy = 0;
    int Count() const { return last - first + 1; }
};

// Of the `span` box columns from `skip` on in box row `boxRow`, the stretch that samples inside the picture.
// Written field by field where the caller reads it: a stretch returned whole is read back from memory before
// its four fields' writes have landed, which stalls.
void RowStretch(const TurnPlan& plan, int boxRow, int skip, int span, Stretch& out) {
    constexpr int HALF = 1 << 15;
    const double fromY = static_cast<double>(plan.boxY) + boxRow + 0.5 - plan.centreY;
    out.sdx = static_cast<int>((plan.cosFromX - plan.isin * fromY) + plan.fixedCx - HALF);
    out.sdy = static_cast<int>((plan.sinFromX + plan.icos * fromY) + plan.fixedCy - HALF);
    out.sdx += skip * plan.icos;
    out.sdy += skip * plan.isin;
    out.first = 0;
    out.last = span - 1;
    if (!InsideSpan(out.sdx, plan.icos, plan.invCos, plan.fromU, plan.toU, out.first, out.last) ||
        !InsideSpan(out.sdy, plan.isin, plan.invSin, plan.fromV, plan.toV, out.first, out.last)) {
        out.first = 0;
        out.last = -1;
        return;
    }
    out.sdx += out.first * plan.icos;
    out.sdy += out.first * plan.isin;
}

// The picture's pixels (its own columns and rows, before mirroring) that the screen rectangle [left, right) x
// [top, bottom) of a turn placed with its box at (boxLeft, boxTop) samples, clamped to the content and widened by
// `margin` for rounding. False when there are none.
bool SourceArea(const TurnPlan& plan, int boxLeft, int boxTop, int left, int top, int right, int bottom, int margin,
                IntRect& out) {
    double minU = 0, maxU = 0, minV = 0, maxV = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const double bx = (corner & 1 ? right : left) - boxLeft + plan.boxX + 0.5 - plan.centreX;
        const double by = (corner & 2 ? bottom : top) - boxTop + plan.boxY + 0.5 - plan.centreY;
        const double u = (plan.icos * bx - plan.isin * by) / 65536.0 + plan.centreX;
        const double v = (plan.isin * bx + plan.icos * by) / 65536.0 + plan.centreY;
        minU = corner == 0 ? u : std::min(minU, u);
        maxU = corner == 0 ? u : std::max(maxU, u);
        minV = corner == 0 ? v : std::min(minV, v);
        maxV = corner == 0 ? v : std::max(maxV, v);
    }
    // Sampled columns and rows before mirroring.
    int u0 = std::max(plan.fromU, static_cast<int>(std::floor(minU)) - margin);
    int u1 = std::min(plan.toU, static_cast<int>(std::ceil(maxU)) + margin);
    int v0 = std::max(plan.fromV, static_cast<int>(std::floor(minV)) - margin);
    int v1 = std::min(plan.toV, static_cast<int>(std::ceil(maxV)) + margin);
    if (u0 >= u1 || v0 >= v1) return false;
    if (plan.flipX) std::tie(u0, u1) = std::pair(plan.sw + 1 - u1, plan.sw + 1 - u0);
    if (plan.flipY) std::tie(v0, v1) = std::pair(plan.sh + 1 - v1, plan.sh + 1 - v0);
    out = {u0, v0, u1 - u0, v1 - v0};
    return true;
}

// Asks for the source rows under a screen rectangle of a turn (as SourceArea takes it) all at once: a turned row
// reads across many source rows, which the next rows read again. Only the picture's own content is asked for.
void PrefetchSource(const TurnPlan& plan, int boxLeft, int boxTop, int left, int top, int right, int bottom) {
    IntRect area;
    if (!SourceArea(plan, boxLeft, boxTop, left, top, right, bottom, 1, area)) return;
    for (int v = area.y; v < area.y + area.h; ++v) {
        PrefetchSpan(plan.pixels + static_cast<size_t>(v) * plan.pitch + area.x, static_cast<size_t>(area.w) * 4);
    }
}

void Gather(const TurnPlan& plan, const Stretch& st, uint32_t* out) {
    GatherTurned(plan.pixels, plan.pitch, plan.sw, plan.sh, plan.flipX, plan.flipY, st.sdx, st.sdy, plan.icos,
                 plan.isin, out, st.Count());
}

// Blends n pixels read `step` apart from `s` (-1 reads a mirrored row), tinted by `tint` the way SDL's general
// blitter does (its fast blend has no tint): tint, then weight by alpha, then blend, each product divided by 255.
void BlendTintedRow(const uint32_t* s, int step, uint32_t* d, int n, const uint8_t tint[4]) {
    for (int i = 0; i < n; ++i, s += step) {
        const uint32_t p = *s;
        const uint32_t sa = (p >> 24) * tint[3] / 255;
        if (sa == 0) continue;  // adds nothing: (255 - 0) * c / 255 is c
        uint32_t sr = ((p >> 16) & 0xFF) * tint[0] / 255, sg = ((p >> 8) & 0xFF) * tint[1] / 255,
                 sb = (p & 0xFF) * tint[2] / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        const uint32_t q = d[i], keep = 255 - sa;
        const uint32_t da = sa + (q >> 24) * keep / 255, dr = sr + ((q >> 16) & 0xFF) * keep / 255,
                       dg = sg + ((q >> 8) & 0xFF) * keep / 255, db = sb + (q & 0xFF) * keep / 255;
        d[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
}

bool Blendable(const SDL_Surface* dst) {
    return dst && dst->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(dst);
}

}  // namespace

bool SoftwareBlitter::BlendTurned(const SDL_Surface* src, SDL_Surface* dst, int x, int y, double angle,
                                  float centreX, float centreY, bool flipX, bool flipY, int cx, int cy, int cw,
                                  int ch, const IntRect* content) {
    return src != nullptr && BlendTurned(src, src->w, src->h, dst, x, y, angle, centreX, centreY, flipX, flipY, cx, cy,
                                         cw, ch, content, nullptr);
}

bool SoftwareBlitter::BlendTurned(const SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y, double angle,
                                  float centreX, float centreY, bool flipX, bool flipY, int cx, int cy, int cw,
                                  int ch, const IntRect* content, const uint8_t* tint) {
    TurnPlan plan;
    if (!Blendable(dst) || !PlanTurn(src, w, h, angle, centreX, centreY, flipX, flipY, content, plan)) return false;
    const int left = std::max({x + plan.boxX, cx, 0});
    const int top = std::max({y + plan.boxY, cy, 0});
    const int right = std::min({x + plan.boxX + plan.boxW, cx + cw, dst->w});
    const int bottom = std::min({y + plan.boxY + plan.boxH, cy + ch, dst->h});
    if (left >= right || top >= bottom || plan.nothing) return true;
    PrefetchSource(plan, x + plan.boxX, y + plan.boxY, left, top, right, bottom);
    thread_local std::vector<uint32_t> row;
    const int spanW = right - left;
    row.resize(static_cast<size_t>(spanW) + 8);  // room for a last group of eight
    const int skip = left - (x + plan.boxX);
    auto* dstPixels = static_cast<uint8_t*>(dst->pixels);
    const size_t dstPitch = static_cast<size_t>(dst->pitch), bytes = static_cast<size_t>(spanW) * 4;
    const auto dstRow = [&](int screenY) {
        return reinterpret_cast<uint32_t*>(dstPixels + static_cast<size_t>(screenY) * dstPitch) + left;
    };
    for (int screenY = top; screenY < std::min(bottom, top + kRowsAhead); ++screenY) PrefetchSpan(dstRow(screenY), bytes);
    for (int screenY = top; screenY < bottom; ++screenY) {
        if (screenY + kRowsAhead < bottom) PrefetchSpan(dstRow(screenY + kRowsAhead), bytes);
        // Only the stretch of the row that samples inside the source draws; the rest would be transparent.
        Stretch st;
        RowStretch(plan, screenY - (y + plan.boxY), skip, spanW, st);
        if (st.Count() <= 0) continue;
        Gather(plan, st, row.data());
        // A tint applies to the turned pixels as they are blended, as it does to a kept turn's.
        if (tint != nullptr) {
            BlendTintedRow(row.data(), 1, dstRow(screenY) + st.first, st.Count(), tint);
        } else {
            BlendRow(row.data(), dstRow(screenY) + st.first, st.Count());
        }
    }
    return true;
}

bool SoftwareBlitter::TurnedSourceArea(int w, int h, double angle, float centreX, float centreY, bool flipX,
                                       bool flipY, int x, int y, int cx, int cy, int cw, int ch, IntRect& area) {
    TurnPlan plan;
    area = {};
    if (!PlanGeometry(w, h, angle, centreX, centreY, flipX, flipY, nullptr, plan)) return false;
    const int left = std::max(x + plan.boxX, cx), top = std::max(y + plan.boxY, cy);
    const int right = std::min(x + plan.boxX + plan.boxW, cx + cw), bottom = std::min(y + plan.boxY + plan.boxH, cy + ch);
    // Two pixels more all round than the corners' samples: the fixed-point steps drift by far less.
    if (left < right && top < bottom) SourceArea(plan, x + plan.boxX, y + plan.boxY, left, top, right, bottom, 2, area);
    return true;
}

bool SoftwareBlitter::Turn(const SDL_Surface* src, double angle, float centreX, float centreY, bool flipX,
                           bool flipY, const IntRect* content, TurnedPicture& out) {
    TurnPlan plan;
    if (!src || !PlanTurn(src, src->w, src->h, angle, centreX, centreY, flipX, flipY, content, plan)) return false;
    out.rows.clear();
    out.x = plan.boxX;
    out.y = plan.boxY;
    if (plan.nothing || plan.boxW <= 0 || plan.boxH <= 0) return true;
    PrefetchSource(plan, 0, 0, 0, 0, plan.boxW, plan.boxH);
    // Rows from the first that draws to the last that does, their stretches end to end.
    thread_local std::vector<Stretch> stretches;
    stretches.clear();
    uint32_t total = 0;
    int firstRow = -1;
    for (int boxRow = 0; boxRow < plan.boxH; ++boxRow) {
        Stretch& st = stretches.emplace_back();
        RowStretch(plan, boxRow, 0, plan.boxW, st);
        if (st.Count() <= 0) {
            if (firstRow >= 0) {
                out.rows.push_back({0, 0, total});
            } else {
                stretches.pop_back();
            }
            continue;
        }
        if (firstRow < 0) firstRow = boxRow;
        out.rows.push_back({st.first, st.Count(), total});
        total += static_cast<uint32_t>(st.Count());
    }
    while (!out.rows.empty() && out.rows.back().count == 0) {
        out.rows.pop_back();
        stretches.pop_back();
    }
    if (firstRow > 0) out.y += firstRow;
    // Grown only, never cleared: a picture kept again in the same place writes over the last one's pixels.
    if (out.pixels.size() < static_cast<size_t>(total) + 8) out.pixels.resize(static_cast<size_t>(total) + 8);
    for (size_t i = 0; i < stretches.size(); ++i) {
        if (stretches[i].Count() > 0) Gather(plan, stretches[i], out.pixels.data() + out.rows[i].offset);
    }
    return true;
}

bool SoftwareBlitter::BlendTurned(const TurnedPicture& picture, SDL_Surface* dst, int x, int y, int cx, int cy,
                                  int cw, int ch, const uint8_t* tint) {
    if (!Blendable(dst)) return false;
    const int originX = x + picture.x, originY = y + picture.y;
    const int clipLeft = std::max(cx, 0), clipRight = std::min(cx + cw, dst->w);
    const int top = std::max({originY, cy, 0});
    const int bottom = std::min({originY + static_cast<int>(picture.rows.size()), cy + ch, dst->h});
    if (clipLeft >= clipRight) return true;
    for (int screenY = top; screenY < bottom; ++screenY) {
        const TurnedPicture::Row& r = picture.rows[static_cast<size_t>(screenY - originY)];
        const int from = std::max(originX + r.first, clipLeft);
        const int to = std::min(originX + r.first + r.count, clipRight);
        if (from >= to) continue;
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + static_cast<size_t>(screenY) * dst->pitch);
        const uint32_t* s = picture.pixels.data() + r.offset + (from - originX - r.first);
        if (tint != nullptr) {
            BlendTintedRow(s, 1, d + from, to - from, tint);
        } else {
            BlendRow(s, d + from, to - from);
        }
    }
    return true;
}

bool SoftwareBlitter::BlendMirrored(const SDL_Surface* src, int w, int h, bool flipX, bool flipY, SDL_Surface* dst,
                                    int x, int y, int cx, int cy, int cw, int ch, const uint8_t tint[4]) {
    if (!src || src->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(src) || !Blendable(dst) ||
        w > src->w || h > src->h) {
        return false;
    }
    const int left = std::max({x, cx, 0}), top = std::max({y, cy, 0});
    const int right = std::min({x + w, cx + cw, dst->w}), bottom = std::min({y + h, cy + ch, dst->h});
    for (int row = top; row < bottom && left < right; ++row) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                          static_cast<size_t>(flipY ? h - 1 - (row - y) : row - y) * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + static_cast<size_t>(row) * dst->pitch);
        const int column = left - x;
        BlendTintedRow(flipX ? s + (w - 1 - column) : s + column, flipX ? -1 : 1, d + left, right - left, tint);
    }
    return true;
}

}  // namespace engine
