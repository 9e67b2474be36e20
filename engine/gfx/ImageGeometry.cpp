/*
 * Turns a sprite region and a destination rectangle into pieces or a triangle fan ready to draw,
 * without keeping any state between calls. Sliced cuts both rectangles at matching border lines
 * and pairs the cells. FilledLinear trims both by the same fraction, while FilledRadial walks the
 * destination's outline by angle and derives each texel from its position. Input with nothing to
 * show gives an empty vector or false.
 */
#include "engine/gfx/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<ImagePiece> ImageGeometry::Sliced(const IntRect& region, const SpriteBorder& border, const Rect& dst,
                                              float borderScale) {
    std::vector<ImagePiece> pieces;
    if (region.w <= 0 || region.h <= 0 || dst.width <= 0.0f || dst.height <= 0.0f) return pieces;
    // Borders may not exceed the region itself.
    const float bl = std::clamp(border.left, 0.0f, static_cast<float>(region.w));
    // The left border takes its share first: with a region 10 wide, left 8 and right 5, right
    // becomes 2. The cuts therefore never cross.
    const float br = std::clamp(border.right, 0.0f, static_cast<float>(region.w) - bl);
    const float bt = std::clamp(border.top, 0.0f, static_cast<float>(region.h));
    const float bb = std::clamp(border.bottom, 0.0f, static_cast<float>(region.h) - bt);
    float dl = bl * borderScale, dr = br * borderScale, dt = bt * borderScale, db = bb * borderScale;
    // A rectangle smaller than its borders shrinks them proportionally instead of overlapping.
    if (dl + dr > dst.width && dl + dr > 0.0f) {
        // Each axis shrinks on its own. With 30 and 10 in a width of 20, k is 0.5 and the borders
        // become 15 and 5, leaving no middle.
        const float k = dst.width / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.height && dt + db > 0.0f) {
        const float k = dst.height / (dt + db);
        dt *= k;
        db *= k;
    }
    // Neighbouring cells share a cut, so the pieces meet without gap or overlap.
    const float sx[4] = {static_cast<float>(region.x), region.x + bl, region.x + region.w - br,
                         static_cast<float>(region.x + region.w)};
    const float sy[4] = {static_cast<float>(region.y), region.y + bt, region.y + region.h - bb,
                         static_cast<float>(region.y + region.h)};
    const float dx[4] = {dst.x, dst.x + dl, dst.x + dst.width - dr, dst.x + dst.width};
    const float dy[4] = {dst.y, dst.y + dt, dst.y + dst.height - db, dst.y + dst.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Zero borders and a used-up middle give empty cells, which are dropped here.
            if (s.width <= 0.0f || s.height <= 0.0f || d.width <= 0.0f || d.height <= 0.0f) continue;
            pieces.push_back({s, d});
        }
    }
    return pieces;
}

bool ImageGeometry::FilledLinear(const IntRect& region, const Rect& dst, FillMethod method, FillOrigin origin,
                                 float amount, ImagePiece& out) {
    amount = Clamp01(amount);
    // On this path `out` is left untouched, so its contents count only after true.
    if (amount <= 0.0f || region.w <= 0 || region.h <= 0) return false;
    Rect s{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
           static_cast<float>(region.h)};
    Rect d = dst;
    if (method == FillMethod::Horizontal) {
        const float keepS = s.width * amount, keepD = d.width * amount;
        if (origin == 1) {  // from the right edge
            // The shift needs the full width, so it comes before the width is overwritten. For a
            // width of 100 and amount 0.25, the source starts 75 further right and keeps 25.
            s.x += s.width - keepS;
            d.x += d.width - keepD;
        }
        s.width = keepS;
        d.width = keepD;
    } else {
        const float keepS = s.height * amount, keepD = d.height * amount;
        if (origin == 0) {  // from the bottom edge: render y grows downwards
            s.y += s.height - keepS;
            d.y += d.height - keepD;
        }
        s.height = keepS;
        d.height = keepD;
    }
    out = {s, d};
    return true;
}

std::vector<ImageVertex> ImageGeometry::FilledRadial(const IntRect& region, const Rect& dst, FillOrigin origin,
                                                     float amount, bool clockwise) {
    std::vector<ImageVertex> fan;
    amount = Clamp01(amount);
    if (amount <= 0.0f || dst.width <= 0.0f || dst.height <= 0.0f) return fan;
    const float hw = dst.width * 0.5f, hh = dst.height * 0.5f;
    const Vec2 centre{dst.x + hw, dst.y + hh};
    // Maps a render position to the texel at the same fraction of the region, so the picture stays
    // in place as the fill grows.
    auto texelOf = [&](Vec2 p) {
        return Vec2{region.x + (p.x - dst.x) / dst.width * region.w, region.y + (p.y - dst.y) / dst.height * region.h};
    };
    // Angles in degrees, clockwise on screen from "up".
    auto boundary = [&](float degrees) {
        const float r = degrees * kDegToRad;
        const float dx = std::sin(r), dy = -std::cos(r);
        // The ray from the centre stops at whichever side it meets first. A ray almost parallel to
        // a pair of sides gets a huge distance there, which avoids dividing by zero and lets the
        // other pair decide.
        const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };
    static const float kOriginAngle[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    const float start = kOriginAngle[std::clamp(origin, 0, 3)];
    const float sweep = 360.0f * amount * (clockwise ? 1.0f : -1.0f);
    // Angle from up to the top right corner; the others follow by symmetry. A square gives 45,
    // 135, 225 and 315.
    const float alpha = std::atan2(hw, hh) * kRadToDeg;
    const float corners[4] = {alpha, 180.0f - alpha, 180.0f + alpha, 360.0f - alpha};

    fan.push_back({centre, texelOf(centre)});
    const Vec2 first = boundary(start);
    fan.push_back({first, texelOf(first)});
    // Corners passed by the sweep, in sweep order.
    std::vector<float> passed;
    // Without these corners a triangle's outer edge would cut straight across the rectangle's
    // corner. The sweep can leave 0..360, so each corner is also tried one turn earlier and later:
    // clockwise from 270 by 180 degrees passes 315 and 405, the latter being corner 45.
    for (float corner : corners) {
        for (int wrap = -1; wrap <= 1; ++wrap) {
            const float a = corner + 360.0f * wrap;
            const float rel = (a - start) * (clockwise ? 1.0f : -1.0f);
            // Strict limits, because the start and end points are added separately.
            if (rel > 0.0f && rel < std::fabs(sweep)) passed.push_back(a);
        }
    }
    std::sort(passed.begin(), passed.end(), [&](float a, float b) { return clockwise ? a < b : a > b; });
    for (float a : passed) {
        const Vec2 p = boundary(a);
        fan.push_back({p, texelOf(p)});
    }
    // At amount 1 this falls back on the first boundary point and closes the fan, giving seven
    // vertices.
    const Vec2 last = boundary(start + sweep);
    fan.push_back({last, texelOf(last)});
    return fan;
}

}  // namespace engine
