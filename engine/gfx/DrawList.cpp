#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/gfx/Texture.h"

namespace engine {
namespace {

// Rotated pictures and triangles are rasterised with their own rounding: one pixel more all round covers it.
constexpr int kRasterMargin = 2;

IntRect Outward(float x0, float y0, float x1, float y1, int margin) {
    const int l = static_cast<int>(std::floor(x0)) - margin;
    const int t = static_cast<int>(std::floor(y0)) - margin;
    const int r = static_cast<int>(std::ceil(x1)) + margin;
    const int b = static_cast<int>(std::ceil(y1)) + margin;
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

IntRect Intersect(const IntRect& a, const IntRect& b) {
    const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// The whole pixels a quad drawn straight, a fill or a clip covers: each edge rounded once, as drawing does.
IntRect Rounded(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    geometry_.clear();
    hashes_.clear();
    bounds_.clear();
    covers_.clear();
    hints_.clear();
    fills_.clear();
    serial_ = ++serialClock_;
}

void DrawList::Append(const DrawCommand& command, const DrawVertex* vertices, Hint hint, uint64_t fill) {
    DrawCommand& c = commands_.emplace_back(command);
    if (c.kind == DrawCommand::Kind::Geometry && vertices != nullptr) {
        c.geometryStart = static_cast<int>(geometry_.size());
        geometry_.insert(geometry_.end(), vertices, vertices + c.geometryCount);
    } else {
        c.geometryStart = 0;
        if (c.kind != DrawCommand::Kind::Geometry) c.geometryCount = 0;
    }
    hints_.push_back(hint);
    fills_.push_back(fill);
}

void DrawList::Add(const DrawCommand& command, const DrawVertex* vertices, Hint hint, uint64_t fill) {
    Append(command, vertices, hint, fill);
    const size_t i = commands_.size() - 1;
    hashes_.push_back(ComputeHash(i));
    bounds_.push_back(ComputeBounds(i));
    covers_.push_back(ComputeCover(i));
}

void DrawList::Add(const DrawCommand& command, const DrawVertex* vertices, Hint hint, const Known& known,
                   uint64_t fill) {
    Append(command, vertices, hint, fill);
    hashes_.push_back(known.hash);
    bounds_.push_back(known.bounds);
    covers_.push_back(known.cover);
}

void DrawList::Swap(DrawList& other) noexcept {
    commands_.swap(other.commands_);
    geometry_.swap(other.geometry_);
    hashes_.swap(other.hashes_);
    bounds_.swap(other.bounds_);
    covers_.swap(other.covers_);
    hints_.swap(other.hints_);
    fills_.swap(other.fills_);
    std::swap(serial_, other.serial_);
}

IntRect DrawList::ComputeCover(size_t i) const {
    const DrawCommand& c = commands_[i];
    bool opaque = false;
    switch (c.kind) {
        case DrawCommand::Kind::Clear: opaque = true; break;
        case DrawCommand::Kind::Fill: opaque = c.rgba[3] == 255; break;
        case DrawCommand::Kind::Quad:
            // A mirrored quad is placed from its truncated corner, not its rounded edges: it may leave the last
            // column or row of those edges to what lies beneath, so it covers nothing for sure.
            opaque = c.texture != nullptr && c.texture->Opaque() && c.rgba[3] == 255 && c.angle == 0.0f &&
                     !c.flipX && !c.flipY;
            break;
        case DrawCommand::Kind::Geometry: break;
    }
    if (!opaque) return {};
    const IntRect r = Rounded(c.dst);
    return c.hasClip ? Intersect(r, Rounded(c.clip)) : r;
}

IntRect DrawList::Bounds(size_t i, const IntRect& screen) const { return Intersect(bounds_[i], screen); }

IntRect DrawList::ComputeBounds(size_t i) const {
    const DrawCommand& c = commands_[i];
    IntRect r;
    if (c.kind == DrawCommand::Kind::Geometry) {
        if (c.geometryCount <= 0) return {};
        const DrawVertex* v = Vertices(c);
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int k = 1; k < c.geometryCount; ++k) {
            x0 = std::min(x0, v[k].position.x);
            x1 = std::max(x1, v[k].position.x);
            y0 = std::min(y0, v[k].position.y);
            y1 = std::max(y1, v[k].position.y);
        }
        r = Outward(x0, y0, x1, y1, kRasterMargin);
    } else if (c.kind == DrawCommand::Kind::Quad && c.angle != 0.0f) {
        const float rad = c.angle * kDegToRad;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const float ox = c.dst.x + c.centre.x, oy = c.dst.y + c.centre.y;
        float x0 = ox, x1 = ox, y0 = oy, y1 = oy;
        const float xs[2] = {c.dst.x, c.dst.x + c.dst.width};
        const float ys[2] = {c.dst.y, c.dst.y + c.dst.height};
        for (float x : xs) {
            for (float y : ys) {
                const float px = ox + (x - ox) * cs - (y - oy) * sn;
                const float py = oy + (x - ox) * sn + (y - oy) * cs;
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
            }
        }
        r = Outward(x0, y0, x1, y1, kRasterMargin);
    } else {
        r = Outward(c.dst.x, c.dst.y, c.dst.x + c.dst.width, c.dst.y + c.dst.height, 1);
    }
    if (c.hasClip) {
        r = Intersect(r, Outward(c.clip.x, c.clip.y, c.clip.x + c.clip.width, c.clip.y + c.clip.height, 1));
    }
    return r;
}

bool DrawList::Same(size_t i, const DrawList& other, size_t j) const {
    // Copies of one kept command need no look at the commands: in a frame that repeats the last, that is most.
    if (fills_[i] != 0 && fills_[i] == other.fills_[j]) return true;
    if (hashes_[i] != other.hashes_[j]) return false;
    const DrawCommand& a = commands_[i];
    const DrawCommand& b = other.commands_[j];
    if (a.kind != b.kind || a.flipX != b.flipX || a.flipY != b.flipY || a.hasClip != b.hasClip ||
        a.textureSerial != b.textureSerial || !SameRect(a.src, b.src) || !SameRect(a.dst, b.dst) ||
        a.angle != b.angle || a.centre.x != b.centre.x || a.centre.y != b.centre.y ||
        std::memcmp(a.rgba, b.rgba, 4) != 0 || a.geometryCount != b.geometryCount) {
        return false;
    }
    if (a.hasClip && !SameRect(a.clip, b.clip)) return false;
    if (a.kind == DrawCommand::Kind::Geometry) {
        const DrawVertex* va = Vertices(a);
        const DrawVertex* vb = other.Vertices(b);
        for (int k = 0; k < a.geometryCount; ++k) {
            if (va[k].position.x != vb[k].position.x || va[k].position.y != vb[k].position.y ||
                va[k].uv.x != vb[k].uv.x || va[k].uv.y != vb[k].uv.y) {
                return false;
            }
        }
    }
    return true;
}

bool DrawList::Equals(const DrawList& other) const {
    if (commands_.size() != other.commands_.size()) return false;
    // Same looks at the fills, then the hashes, and only then at the commands: a frame that differs usually
    // differs in a hash, and a frame that repeats the last is mostly copies of the same kept commands.
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (!Same(i, other, i)) return false;
    }
    return true;
}

uint64_t DrawList::ComputeHash(size_t i) const {
    const DrawCommand& c = commands_[i];
    uint64_t h = static_cast<uint64_t>(c.kind) | (static_cast<uint64_t>(c.flipX) << 8) |
                 (static_cast<uint64_t>(c.flipY) << 9) | (static_cast<uint64_t>(c.hasClip) << 10);
    h = Mix(h, c.textureSerial);
    h = Mix(h, Bits(c.src.x) | (Bits(c.src.y) << 32));
    h = Mix(h, Bits(c.src.width) | (Bits(c.src.height) << 32));
    h = Mix(h, Bits(c.dst.x) | (Bits(c.dst.y) << 32));
    h = Mix(h, Bits(c.dst.width) | (Bits(c.dst.height) << 32));
    h = Mix(h, Bits(c.angle));
    h = Mix(h, Bits(c.centre.x) | (Bits(c.centre.y) << 32));
    uint32_t rgba = 0;
    std::memcpy(&rgba, c.rgba, 4);
    h = Mix(h, rgba);
    if (c.hasClip) {
        h = Mix(h, Bits(c.clip.x) | (Bits(c.clip.y) << 32));
        h = Mix(h, Bits(c.clip.width) | (Bits(c.clip.height) << 32));
    }
    if (c.kind == DrawCommand::Kind::Geometry && c.geometryCount > 0) {
        const DrawVertex* v = Vertices(c);
        h = Mix(h, static_cast<uint64_t>(c.geometryCount));
        for (int k = 0; k < c.geometryCount; ++k) {
            h = Mix(h, Bits(v[k].position.x) | (Bits(v[k].position.y) << 32));
            h = Mix(h, Bits(v[k].uv.x) | (Bits(v[k].uv.y) << 32));
        }
    }
    return h;
}

void DrawList::ChangedSince(const DrawList& before, const IntRect& screen, std::vector<IntRect>& out) const {
    const size_t n = before.Size();
    const size_t m = Size();
    auto add = [&](const DrawList& list, size_t i) {
        const IntRect r = list.Bounds(i, screen);
        if (r.w > 0 && r.h > 0) out.push_back(r);
    };
    constexpr uint32_t kNone = UINT32_MAX;
    partnerOfBefore_.assign(n, kNone);
    taken_.assign(m, 0);
    // Frames mostly repeat the last one's order with a few commands changed: pair the equal heads and tails
    // in place, and look up by hash only what lies between.
    size_t head = 0;
    while (head < n && head < m && before.Same(head, *this, head)) {
        partnerOfBefore_[head] = static_cast<uint32_t>(head);
        taken_[head] = 1;
        ++head;
    }
    size_t tail = 0;
    while (tail < n - head && tail < m - head && before.Same(n - 1 - tail, *this, m - 1 - tail)) {
        partnerOfBefore_[n - 1 - tail] = static_cast<uint32_t>(m - 1 - tail);
        taken_[m - 1 - tail] = 1;
        ++tail;
    }
    // Commands that say where they stood in `before` are paired there when they are still the same.
    for (size_t j = head; j < m - tail; ++j) {
        const Hint& hint = hints_[j];
        if (hint.list != before.serial_ || hint.index < head || hint.index >= n - tail) continue;
        if (partnerOfBefore_[hint.index] == kNone && before.Same(hint.index, *this, j)) {
            partnerOfBefore_[hint.index] = static_cast<uint32_t>(j);
            taken_[j] = 1;
        }
    }
    // Pair every other earlier command with an equal one of this frame; equal commands draw alike, so which
    // of several equal ones is taken does not matter.
    byHash_.clear();
    for (size_t j = head; j < m - tail; ++j) {
        if (!taken_[j]) byHash_.emplace_back(hashes_[j], static_cast<uint32_t>(j));
    }
    std::sort(byHash_.begin(), byHash_.end());
    for (size_t i = head; i < n - tail; ++i) {
        if (partnerOfBefore_[i] != kNone) continue;
        const uint64_t h = before.hashes_[i];
        auto it = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair<uint64_t, uint32_t>{h, 0});
        for (; it != byHash_.end() && it->first == h; ++it) {
            const uint32_t j = it->second;
            if (!taken_[j] && before.Same(i, *this, j)) {
                taken_[j] = 1;
                partnerOfBefore_[i] = j;
                break;
            }
        }
        if (partnerOfBefore_[i] == kNone) add(before, i);
    }
    for (size_t j = head; j < m - tail; ++j) {
        if (!taken_[j]) add(*this, j);
    }
    // The shared commands in the earlier order against the same commands in this frame's order: wherever the
    // two sequences disagree, a pixel under either command may now be painted in another order.
    size_t k = head;
    for (size_t i = head; i < n; ++i) {
        if (partnerOfBefore_[i] == kNone) continue;
        while (k < m && !taken_[k]) ++k;
        if (k >= m) break;
        if (partnerOfBefore_[i] != k) {
            add(before, i);
            add(*this, k);
        }
        ++k;
    }
}

}  // namespace engine
