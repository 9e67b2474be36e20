#include "engine/gfx/DirtyRegion.h"

#include <algorithm>

namespace engine {
namespace {

// Below this many pixels of waste a merge is always worth it: one rectangle less is a pass less over the list.
constexpr long long kFreeMergePixels = 64 * 64;
constexpr size_t kManyRects = 160;

long long AreaOf(const IntRect& r) { return static_cast<long long>(r.w) * r.h; }

IntRect Union(const IntRect& a, const IntRect& b) {
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    const int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, btm - t};
}

bool Overlap(const IntRect& a, const IntRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

void DirtyRegion::Reset(IntRect screen) {
    screen_ = screen;
    rects_.clear();
}

void DirtyRegion::Add(const IntRect& r) {
    const int l = std::max(r.x, screen_.x), t = std::max(r.y, screen_.y);
    const int rt = std::min(r.x + r.w, screen_.x + screen_.w), b = std::min(r.y + r.h, screen_.y + screen_.h);
    if (rt <= l || b <= t) return;
    rects_.push_back({l, t, rt - l, b - t});
}

void DirtyRegion::AddScreen() {
    rects_.clear();
    rects_.push_back(screen_);
}

bool DirtyRegion::Full() const {
    return rects_.size() == 1 && rects_[0].x <= screen_.x && rects_[0].y <= screen_.y &&
           rects_[0].w >= screen_.w && rects_[0].h >= screen_.h;
}

long long DirtyRegion::Area() const {
    long long total = 0;
    for (const IntRect& r : rects_) total += AreaOf(r);
    return total;
}

void DirtyRegion::Finish(size_t maxRects, float fullShare) {
    if (rects_.empty()) return;
    if (rects_.size() > kManyRects) {
        // A whole board on the move: pairwise merging would cost more than it saves.
        IntRect all = rects_[0];
        for (const IntRect& r : rects_) all = Union(all, r);
        rects_.assign(1, all);
    }
    // Merge any two that overlap or whose bounds waste little, until nothing changes; then, while too many,
    // the pair whose bounds waste least.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const IntRect u = Union(rects_[i], rects_[j]);
                const long long waste = AreaOf(u) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
                if (Overlap(rects_[i], rects_[j]) || waste <= kFreeMergePixels) {
                    rects_[i] = u;
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    while (rects_.size() > maxRects) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < rects_.size(); ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                const long long waste = AreaOf(Union(rects_[i], rects_[j])) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
                if (best < 0 || waste < best) {
                    best = waste;
                    bi = i;
                    bj = j;
                }
            }
        }
        rects_[bi] = Union(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    if (static_cast<double>(Area()) > fullShare * static_cast<double>(AreaOf(screen_))) AddScreen();
}

}  // namespace engine
