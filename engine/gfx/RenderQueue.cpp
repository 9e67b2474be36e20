#include "engine/gfx/RenderQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/gfx/OrthoCamera.h"
#include "engine/gfx/SoftwareBlitter.h"

namespace engine {
namespace {

// std::lround without the library call, which every command's edges pay for: a float is exact in a double,
// and so is adding a half to it, so this rounds halves away from zero just as lround does.
int RoundHalfAway(float v) {
    const double d = v;
    if (!(std::fabs(d) < 2e9)) return 0;  // not a pixel position (NaN, infinite, far off)
    return static_cast<int>(d < 0.0 ? std::ceil(d - 0.5) : std::floor(d + 0.5));
}

SDL_Rect RoundRect(const Rect& r) {
    const int x0 = RoundHalfAway(r.x);
    const int y0 = RoundHalfAway(r.y);
    const int x1 = RoundHalfAway(r.x + r.width);
    const int y1 = RoundHalfAway(r.y + r.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Sizes that are whole numbers but for float noise (31.99998) would be truncated by SDL to one pixel less,
// which turns a fast 1:1 copy into a scaled one.
float SnapSize(float v) {
    const float r = std::round(v);
    return std::fabs(v - r) < 1e-3f ? r : v;
}

Vec2 Rotate(Vec2 p, Vec2 about, float sdlDegrees) {
    const float r = sdlDegrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    const float dx = p.x - about.x, dy = p.y - about.y;
    // Render space has y down, so a positive SDL angle turns clockwise on screen.
    return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

// (layer, order) as one unsigned number that sorts as the pair does.
uint64_t SortKey(int layer, int order) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(layer) ^ 0x80000000u) << 32) |
           (static_cast<uint32_t>(order) ^ 0x80000000u);
}

int LayerOf(uint64_t key) { return static_cast<int>(static_cast<uint32_t>(key >> 32) ^ 0x80000000u); }
int OrderOf(uint64_t key) { return static_cast<int>(static_cast<uint32_t>(key) ^ 0x80000000u); }

// What one submitter queued last time. Only sprites keep theirs here: one command, or none when culled.
// Queuing it again reads and writes the first cache line only, and recording it the lines that follow.
struct alignas(64) KeptSlot {
    uint64_t epoch = 0;  // the ForgetKept epoch it was filled in; 0: empty
    uint64_t fill = 0;   // names this filling among all (KeptSlots::fills): what a queued copy came from
    bool queued = false;
    bool culled = false;
    bool recorded = false;  // `command` is as Record leaves it, and `known` is what the list worked out for it
    uint32_t readByItem = 0;            // the item of `readBy` that reads `command` from here
    RenderQueue* readBy = nullptr;      // a queue whose item reads `command` from here, until it records it
    int layer = 0;
    int order = 0;
    // Where the command went in the last list recorded, for that list's comparison with the next.
    DrawHint where;
    DrawCommand command;
    DrawList::Known known;
    std::vector<DrawVertex> vertices;  // a kept geometry command's
};

struct KeptSlots {
    std::vector<KeptSlot> slots;
    std::vector<uint32_t> free;
    uint64_t epoch = 1;
    uint64_t fills = 0;
};

// A slot about to hold something new: what was recorded of its last contents no longer holds.
void Refill(KeptSlots& k, KeptSlot& slot) {
    slot.epoch = k.epoch;
    slot.fill = ++k.fills;
    slot.recorded = false;
}

// Never destroyed: submitters that outlive static teardown still hand their slots back.
KeptSlots& Kept() {
    static KeptSlots* kept = new KeptSlots;
    return *kept;
}

}  // namespace

RenderQueue::RenderQueue() {
    items_.reserve(4096);
    keys_.reserve(4096);
    identity_.reserve(4096);
}

uint32_t RenderQueue::NewKeptSlot() {
    KeptSlots& k = Kept();
    if (!k.free.empty()) {
        const uint32_t slot = k.free.back();
        k.free.pop_back();
        return slot;
    }
    k.slots.emplace_back();
    return static_cast<uint32_t>(k.slots.size() - 1);
}

void RenderQueue::TakeOutOfSlot(uint32_t slot) {
    KeptSlot& kept = Kept().slots[slot];
    if (kept.readBy == nullptr) return;
    RenderQueue& queue = *kept.readBy;
    queue.items_[kept.readByItem].command = static_cast<uint32_t>(queue.commands_.size());
    queue.commands_.push_back(kept.command);
    kept.readBy = nullptr;
}

void RenderQueue::ReleaseSlots() {
    KeptSlots& k = Kept();
    for (const Item& item : items_) {
        if (item.command == IN_SLOT) k.slots[item.keep].readBy = nullptr;
    }
}

void RenderQueue::FreeKeptSlot(uint32_t slot) {
    KeptSlots& k = Kept();
    if (slot >= k.slots.size()) return;
    TakeOutOfSlot(slot);
    k.slots[slot] = KeptSlot{};
    k.free.push_back(slot);
}

void RenderQueue::ForgetKept() { ++Kept().epoch; }

RenderQueue::KeptBatch::~KeptBatch() {
    for (uint32_t slot : slots_) FreeKeptSlot(slot);
}

RenderQueue::KeptBatch::KeptBatch(KeptBatch&& other) noexcept
    : slots_(std::move(other.slots_)), count_(other.count_), epoch_(other.epoch_), filled_(other.filled_) {
    other.slots_.clear();
    other.filled_ = false;
}

RenderQueue::KeptBatch& RenderQueue::KeptBatch::operator=(KeptBatch&& other) noexcept {
    if (this == &other) return *this;
    for (uint32_t slot : slots_) FreeKeptSlot(slot);
    slots_ = std::move(other.slots_);
    other.slots_.clear();
    count_ = other.count_;
    epoch_ = other.epoch_;
    filled_ = other.filled_;
    other.filled_ = false;
    return *this;
}

bool RenderQueue::KeptBatch::Holds() const { return filled_ && epoch_ == Kept().epoch; }

void RenderQueue::KeepSince(size_t from, KeptBatch& batch) {
    const size_t n = from < items_.size() ? items_.size() - from : 0;
    while (batch.slots_.size() < n) batch.slots_.push_back(NewKeptSlot());
    KeptSlots& k = Kept();
    for (size_t i = 0; i < n; ++i) {
        if (items_[from + i].command == IN_SLOT) TakeOutOfSlot(items_[from + i].keep);  // it goes on as the batch's own
        const uint32_t slot = batch.slots_[i];
        KeptSlot& kept = k.slots[slot];
        TakeOutOfSlot(slot);
        Item& item = items_[from + i];
        const DrawCommand& command = commands_[item.command];
        Refill(k, kept);
        kept.queued = true;
        kept.culled = false;
        kept.layer = LayerOf(keys_[from + i]);
        kept.order = OrderOf(keys_[from + i]);
        kept.command = command;
        kept.vertices.clear();
        if (command.kind == DrawCommand::Kind::Geometry) {
            const auto first = geometry_.begin() + command.geometryStart;
            kept.vertices.assign(first, first + command.geometryCount);
        }
        item.keep = slot;
        item.fill = kept.fill;
    }
    batch.count_ = n;
    batch.epoch_ = k.epoch;
    batch.filled_ = true;
}

int RenderQueue::SubmitBatch(const KeptBatch& batch) {
    const KeptSlots& k = Kept();
    for (size_t i = 0; i < batch.count_; ++i) {
        const uint32_t slot = batch.slots_[i];
        const KeptSlot& kept = k.slots[slot];
        DrawCommand& command = PushCommand(kept.layer, kept.order);
        command = kept.command;
        items_.back().keep = slot;
        items_.back().fill = kept.fill;
        if (command.kind == DrawCommand::Kind::Geometry) {
            command.geometryStart = static_cast<int>(geometry_.size());
            geometry_.insert(geometry_.end(), kept.vertices.begin(), kept.vertices.end());
        }
    }
    return static_cast<int>(batch.count_);
}

int RenderQueue::SubmitKept(uint32_t slot) {
    KeptSlots& k = Kept();
    if (slot >= k.slots.size() || k.slots[slot].epoch != k.epoch) return -1;
    KeptSlot& kept = k.slots[slot];
    if (!kept.queued) {
        if (kept.culled) ++culled_;
        return 0;
    }
    // A command recorded before is recorded again from the slot: the item need not carry a copy of it.
    if (kept.recorded && kept.readBy == nullptr && kept.command.kind != DrawCommand::Kind::Geometry) {
        Item& item = PushItem(kept.layer, kept.order);
        item.command = IN_SLOT;
        item.keep = slot;
        item.fill = kept.fill;
        kept.readBy = this;
        kept.readByItem = static_cast<uint32_t>(items_.size() - 1);
    } else {
        PushCommand(kept.layer, kept.order) = kept.command;
        items_.back().keep = slot;
        items_.back().fill = kept.fill;
    }
    return 1;
}

RenderQueue::Item& RenderQueue::PushItem(int layer, int order) {
    keys_.push_back(SortKey(layer, order));
    return items_.emplace_back(Item{NO_SLOT, IN_SLOT, 0});
}

DrawCommand& RenderQueue::PushCommand(int layer, int order) {
    PushItem(layer, order).command = static_cast<uint32_t>(commands_.size());
    return commands_.emplace_back();
}

RenderQueue::~RenderQueue() {
    ReleaseSlots();
    if (scratch_ != nullptr) SDL_FreeSurface(scratch_);
}

DrawCommand& RenderQueue::Push(DrawCommand::Kind kind, int layer, int order, const Color& color,
                               const std::optional<Rect>& clip) {
    DrawCommand& c = PushCommand(layer, order);
    c.kind = kind;
    c.rgba[0] = ToByte(color.r);
    c.rgba[1] = ToByte(color.g);
    c.rgba[2] = ToByte(color.b);
    c.rgba[3] = ToByte(color.a);
    if (clip) {
        c.hasClip = true;
        c.clip = *clip;
    }
    return c;
}

void RenderQueue::SubmitSprite(const Sprite& sprite, const WorldSpriteDraw& draw, const OrthoCamera& camera,
                               uint32_t keepIn) {
    KeptSlot* kept = nullptr;
    if (keepIn != NO_SLOT && keepIn < Kept().slots.size()) {
        kept = &Kept().slots[keepIn];
        TakeOutOfSlot(keepIn);
        Refill(Kept(), *kept);
        kept->queued = false;
        kept->culled = false;
    }
    if (!sprite.Valid() || draw.color.a <= 0.0f) return;
    const float ppu = camera.PixelsPerUnit();
    const Vec2 size = sprite.WorldSize();
    const bool flipX = draw.flipX != (draw.scale.x < 0.0f);
    const bool flipY = draw.flipY != (draw.scale.y < 0.0f);
    const float w = size.x * std::fabs(draw.scale.x) * ppu;
    const float h = size.y * std::fabs(draw.scale.y) * ppu;
    if (w <= 0.0f || h <= 0.0f) return;
    const Vec2 at = camera.WorldToRender(draw.position);
    // The pivot is measured from the bottom-left; render space runs from the top-left, and a flip mirrors it.
    const float px = flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x;
    const float py = flipY ? sprite.pivot.y : 1.0f - sprite.pivot.y;
    const float reachX = std::max(px, 1.0f - px) * w;
    const float reachY = std::max(py, 1.0f - py) * h;
    const float radius = draw.rotation == 0.0f ? 0.0f : std::sqrt(reachX * reachX + reachY * reachY);
    const float rx = draw.rotation == 0.0f ? reachX : radius;
    const float ry = draw.rotation == 0.0f ? reachY : radius;
    const Rect view = camera.PixelRect();
    const float viewTop = camera.ScreenHeight() - (view.y + view.height);
    if (at.x + rx < view.x || at.x - rx > view.x + view.width || at.y + ry < viewTop || at.y - ry > viewTop + view.height) {
        ++culled_;
        if (kept != nullptr) kept->culled = true;
        return;
    }
    const bool fullView = view.x <= 0.0f && view.y <= 0.0f && view.width >= camera.ScreenWidth() &&
                          view.height >= camera.ScreenHeight();
    std::optional<Rect> clip;
    if (!fullView) clip = Rect{view.x, viewTop, view.width, view.height};
    DrawCommand& item = Push(DrawCommand::Kind::Quad, draw.layer, draw.order, draw.color, clip);
    item.texture = sprite.texture.get();
    item.src = {static_cast<float>(sprite.region.x), static_cast<float>(sprite.region.y),
                static_cast<float>(sprite.region.w), static_cast<float>(sprite.region.h)};
    item.dst = {at.x - px * w, at.y - py * h, w, h};
    item.centre = {px * w, py * h};
    item.angle = -draw.rotation;
    item.flipX = flipX;
    item.flipY = flipY;
    if (kept != nullptr) {
        kept->queued = true;
        kept->layer = draw.layer;
        kept->order = draw.order;
        kept->command = item;
        items_.back().keep = keepIn;
        items_.back().fill = kept->fill;
    }
}

void RenderQueue::SubmitQuad(const ScreenQuadDraw& draw) {
    if (!draw.texture || draw.dst.width <= 0.0f || draw.dst.height <= 0.0f || draw.color.a <= 0.0f) return;
    DrawCommand& item = Push(DrawCommand::Kind::Quad, draw.layer, draw.order, draw.color, draw.clip);
    item.texture = draw.texture;
    item.src = draw.src.width > 0.0f && draw.src.height > 0.0f
                   ? draw.src
                   : Rect{0.0f, 0.0f, static_cast<float>(draw.texture->Width()),
                          static_cast<float>(draw.texture->Height())};
    item.dst = draw.dst;
    item.angle = -draw.rotation;
    item.centre = {draw.pivot.x * draw.dst.width, draw.pivot.y * draw.dst.height};
    item.flipX = draw.flipX;
    item.flipY = draw.flipY;
}

void RenderQueue::SubmitText(const Texture* texture, const Rect& dst, const Color& tint, int layer, int order,
                             const std::optional<Rect>& clip) {
    ScreenQuadDraw quad;
    quad.texture = texture;
    quad.dst = dst;
    quad.color = tint;
    quad.layer = layer;
    quad.order = order;
    quad.clip = clip;
    SubmitQuad(quad);
}

void RenderQueue::SubmitRect(const Rect& dst, const Color& color, int layer, int order,
                             const std::optional<Rect>& clip) {
    if (dst.width <= 0.0f || dst.height <= 0.0f || color.a <= 0.0f) return;
    DrawCommand& item = Push(DrawCommand::Kind::Fill, layer, order, color, clip);
    item.dst = dst;
}

void RenderQueue::SubmitImage(const Sprite* sprite, const UiImageDraw& draw) {
    const Rect& r = draw.rect;
    if (r.width <= 0.0f || r.height <= 0.0f || draw.color.a <= 0.0f) return;
    const Vec2 pivot{r.x + draw.pivot.x * r.width, r.y + draw.pivot.y * r.height};
    const float angle = -draw.rotation;
    auto pushGeometry = [&](const Texture* texture, const std::vector<ImageVertex>& fan) {
        if (fan.size() < 3) return;
        DrawCommand& item = Push(DrawCommand::Kind::Geometry, draw.layer, draw.order, draw.color, draw.clip);
        item.texture = texture;
        item.geometryStart = static_cast<int>(geometry_.size());
        item.geometryCount = static_cast<int>(fan.size());
        for (const auto& v : fan) {
            geometry_.push_back({angle == 0.0f ? v.position : Rotate(v.position, pivot, angle), v.texel});
        }
    };
    auto pushPiece = [&](const Texture* texture, const Rect& src, const Rect& dst) {
        DrawCommand& item = Push(DrawCommand::Kind::Quad, draw.layer, draw.order, draw.color, draw.clip);
        item.texture = texture;
        item.src = src;
        item.dst = dst;
        item.angle = angle;
        item.centre = {pivot.x - dst.x, pivot.y - dst.y};
    };

    if (!sprite || !sprite->Valid()) {
        if (angle == 0.0f) {
            SubmitRect(r, draw.color, draw.layer, draw.order, draw.clip);
        } else {
            std::vector<ImageVertex> quad = {{{r.x, r.y}, {0, 0}},
                                             {{r.x + r.width, r.y}, {1, 0}},
                                             {{r.x + r.width, r.y + r.height}, {1, 1}},
                                             {{r.x, r.y + r.height}, {0, 1}}};
            pushGeometry(nullptr, quad);
        }
        return;
    }
    const Texture* texture = sprite->texture.get();
    const IntRect& region = sprite->region;
    const Rect whole{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
                     static_cast<float>(region.h)};
    switch (draw.type) {
        case ImageType::Simple:
            pushPiece(texture, whole, r);
            break;
        case ImageType::Sliced:
            if (sprite->border.IsZero()) {
                pushPiece(texture, whole, r);
            } else {
                for (const auto& piece : ImageGeometry::Sliced(region, sprite->border, r, draw.borderScale)) {
                    pushPiece(texture, piece.src, piece.dst);
                }
            }
            break;
        case ImageType::Filled:
            if (draw.fillMethod == FillMethod::Radial360) {
                if (draw.fillAmount >= 1.0f) {
                    pushPiece(texture, whole, r);
                } else {
                    pushGeometry(texture, ImageGeometry::FilledRadial(region, r, draw.fillOrigin, draw.fillAmount,
                                                                      draw.fillClockwise));
                }
            } else {
                ImagePiece piece;
                if (ImageGeometry::FilledLinear(region, r, draw.fillMethod, draw.fillOrigin, draw.fillAmount, piece)) {
                    pushPiece(texture, piece.src, piece.dst);
                }
            }
            break;
    }
}

std::span<const uint32_t> RenderQueue::SortItems() {
    const size_t n = items_.size();
    // Submission order breaks ties, and an item's place in items_ is its submission.
    auto before = [this](uint32_t a, uint32_t b) { return keys_[a] != keys_[b] ? keys_[a] < keys_[b] : a < b; };
    while (identity_.size() < n) identity_.push_back(static_cast<uint32_t>(identity_.size()));
    // Most batches are submitted in drawing order already: one pass over the keys shows it.
    if (std::is_sorted(keys_.begin(), keys_.end())) return {identity_.data(), n};
    // A frame mostly submits what the last one did in the same way, a batch per camera and one for the
    // canvases: the order a batch had last time, checked in one pass, is usually its order again.
    for (const auto& kept : keptOrders_) {
        if (kept.size() == n && std::is_sorted(kept.begin(), kept.end(), before)) return kept;
    }
    std::vector<uint32_t>& order = keptOrders_[nextKept_];
    nextKept_ = (nextKept_ + 1) % keptOrders_.size();
    order.assign(identity_.begin(), identity_.begin() + static_cast<std::ptrdiff_t>(n));
    // What is out of order is mostly a few runs that are each in order (a batch per sorting layer, say):
    // merging the runs, stably, keeps submission order among equal keys without sorting everything again.
    runStarts_.clear();
    for (size_t i = 0; i < n; ++i) {
        if (i == 0 || keys_[i] < keys_[i - 1]) runStarts_.push_back(static_cast<uint32_t>(i));
    }
    runStarts_.push_back(static_cast<uint32_t>(n));
    mergeScratch_.resize(n);
    auto byKey = [this](uint32_t a, uint32_t b) { return keys_[a] < keys_[b]; };
    while (runStarts_.size() > 2) {
        size_t out = 0;
        size_t r = 0;
        for (; r + 2 < runStarts_.size(); r += 2) {
            const auto a = order.begin() + runStarts_[r];
            const auto m = order.begin() + runStarts_[r + 1];
            const auto b = order.begin() + runStarts_[r + 2];
            // std::merge takes from the first run on ties: the earlier submission stays first.
            std::merge(a, m, m, b, mergeScratch_.begin() + runStarts_[r], byKey);
            runStarts_[out++] = runStarts_[r];
        }
        if (r + 1 < runStarts_.size()) {
            std::copy(order.begin() + runStarts_[r], order.begin() + runStarts_[r + 1],
                      mergeScratch_.begin() + runStarts_[r]);
            runStarts_[out++] = runStarts_[r];
        }
        runStarts_[out++] = static_cast<uint32_t>(n);
        runStarts_.resize(out);
        order.swap(mergeScratch_);
        mergeScratch_.resize(n);
    }
    return order;
}

void RenderQueue::Clear() {
    ReleaseSlots();
    items_.clear();
    commands_.clear();
    keys_.clear();
    geometry_.clear();
    culled_ = 0;
}

void RenderQueue::Discard() {
    (void)SortItems();
    Clear();
}

void RenderQueue::Record(DrawList& frame) {
    KeptSlots& kept = Kept();
    for (uint32_t index : SortItems()) {
        Item& item = items_[index];
        // A kept command says where it went in the last list: that list's comparison with this one pairs it there.
        DrawList::Hint hint;
        if (item.keep != NO_SLOT) {
            DrawHint& where = kept.slots[item.keep].where;
            hint = where;
            where = {frame.Serial(), static_cast<uint32_t>(frame.Size())};
        }
        if (item.command == IN_SLOT) {
            KeptSlot& from = kept.slots[item.keep];
            frame.Add(from.command, nullptr, hint, from.known, from.fill);
            from.readBy = nullptr;
            continue;
        }
        DrawCommand& c = commands_[item.command];
        const bool geometry = c.kind == DrawCommand::Kind::Geometry;
        const DrawVertex* vertices = geometry ? geometry_.data() + c.geometryStart : nullptr;
        // Queued again from what its slot still holds: what was worked out when it was recorded holds too.
        KeptSlot* slot = item.keep != NO_SLOT && item.fill != 0 && kept.slots[item.keep].fill == item.fill
                             ? &kept.slots[item.keep]
                             : nullptr;
        if (slot != nullptr && slot->recorded) {
            frame.Add(c, vertices, hint, slot->known, slot->fill);
            continue;
        }
        c.textureSerial = c.texture ? c.texture->Serial() : 0;
        if (c.kind == DrawCommand::Kind::Quad && c.angle == 0.0f && !c.flipX && !c.flipY) {
            // A straight quad is drawn between its rounded edges: a move that rounds to the same pixels is no
            // change at all.
            const SDL_Rect edges = RoundRect(c.dst);
            c.dst = {static_cast<float>(edges.x), static_cast<float>(edges.y), static_cast<float>(edges.w),
                     static_cast<float>(edges.h)};
        }
        // What the slot keeps from here on is this very command: its fill names it in every list.
        frame.Add(c, vertices, hint, slot != nullptr ? slot->fill : 0);
        if (slot != nullptr) {
            slot->command = c;
            slot->known = frame.KnownOf(frame.Size() - 1);
            slot->recorded = true;
        }
    }
    Clear();
}

int RenderQueue::Flush(SDL_Renderer* renderer, SDL_Surface* target) {
    if (!renderer) {
        Clear();
        return 0;
    }
    flushList_.Clear();
    Record(flushList_);
    const int drawn = Draw(renderer, target, flushList_);
    EndFrame();
    flushList_.Clear();
    return drawn;
}

void RenderQueue::EndFrame() {
    baked_.EndFlush();
    turned_.EndFrame();
    // A whole-screen picture scaled once (at start-up, in a transition) grows the scratch to the screen's
    // size; kept for the rest of the run that is 2 MB for pictures a few dozen pixels wide.
    if (++scratchFrames_ < SCRATCH_WINDOW_FRAMES) return;
    const size_t held = ScratchPixels();
    if (held > SCRATCH_KEPT_PIXELS && scratchNeed_ * 4 <= held) {
        SDL_FreeSurface(scratch_);
        scratch_ = nullptr;
    }
    scratchNeed_ = 0;
    scratchFrames_ = 0;
}

size_t RenderQueue::ScratchPixels() const {
    return scratch_ != nullptr ? static_cast<size_t>(scratch_->w) * static_cast<size_t>(scratch_->h) : 0;
}

SDL_Surface* RenderQueue::Scratch(int w, int h) {
    scratchNeed_ = std::max(scratchNeed_, static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)));
    if (scratch_ == nullptr || scratch_->w < w || scratch_->h < h) {
        const int sw = std::max(w, scratch_ ? scratch_->w : 0), sh = std::max(h, scratch_ ? scratch_->h : 0);
        if (scratch_ != nullptr) SDL_FreeSurface(scratch_);
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    return scratch_;
}

namespace {

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

// Whether a turned or mirrored quad can be drawn from a baked copy at its drawn size with the same pixels: SDL's
// software renderer draws at whole sizes (truncated), and it applies a tint after turning, so only untinted
// quads that SDL would have to scale or cut first qualify.
bool RotatesFromBake(const DrawCommand& c, const SDL_Rect& src, const SDL_FRect& dst) {
    if (c.rgba[0] != 255 || c.rgba[1] != 255 || c.rgba[2] != 255 || c.rgba[3] != 255) return false;
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || w > QuadCache::MAX_SIDE || h > QuadCache::MAX_SIDE) return false;
    const bool whole = src.x == 0 && src.y == 0 && src.w == c.texture->Width() && src.h == c.texture->Height();
    return !(whole && src.w == w && src.h == h);
}

// Whether a quad is the whole of its texture, untinted, at its own size: what BlendTurned draws as SDL does.
bool TurnsAsItIs(const DrawCommand& c, const SDL_Rect& src, const SDL_FRect& dst) {
    if (c.rgba[0] != 255 || c.rgba[1] != 255 || c.rgba[2] != 255 || c.rgba[3] != 255) return false;
    return src.x == 0 && src.y == 0 && src.w == c.texture->Width() && src.h == c.texture->Height() &&
           src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h);
}

// Whether a quad that is not straight is drawn from a scaled copy of its own: SDL scales it first, then turns
// or mirrors that copy, then tints as it blends, and so does BlendFromScaled.
bool DrawsFromScaled(const DrawCommand& c, const SDL_FRect& dst) {
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || w > QuadCache::MAX_SIDE || h > QuadCache::MAX_SIDE) return false;
    const bool plain = c.rgba[0] == 255 && c.rgba[1] == 255 && c.rgba[2] == 255 && c.rgba[3] == 255;
    // Untinted mirrors are baked as they are (RotatesFromBake).
    return c.angle != 0.0f || ((c.flipX || c.flipY) && !plain);
}

}  // namespace

bool RenderQueue::BlendFromScaled(SDL_Renderer* renderer, bool bake, const DrawCommand& item, const SDL_Rect& src,
                                  const SDL_FRect& dst, const SDL_Rect& clip, size_t drawnArea, SDL_Surface* target) {
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    static constexpr uint8_t kPlain[4] = {255, 255, 255, 255};
    const bool plain = std::memcmp(item.rgba, kPlain, 4) == 0;
    // The scaled copy, untinted as SDL makes it: baked when it repeats, else made afresh in the scratch surface.
    const Texture* ready = bake ? baked_.Find(renderer, *item.texture, src.x, src.y, src.w, src.h, w, h, kPlain) : nullptr;
    const SDL_Surface* scaled = ready != nullptr ? ready->Pixels() : nullptr;
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    IntRect part{0, 0, w, h};  // the scaled pixels this draw may read
    if (scaled == nullptr) {
        // Made for this draw alone: only the pixels the clip lets it read are scaled.
        if (item.angle == 0.0f) {
            const int c0 = std::max(x, clip.x) - x, c1 = std::min(x + w, clip.x + clip.w) - x;
            const int r0 = std::max(y, clip.y) - y, r1 = std::min(y + h, clip.y + clip.h) - y;
            part = {item.flipX ? w - c1 : c0, item.flipY ? h - r1 : r0, c1 - c0, r1 - r0};
        } else if (!SoftwareBlitter::TurnedSourceArea(w, h, item.angle, item.centre.x, item.centre.y, item.flipX,
                                                      item.flipY, x, y, clip.x, clip.y, clip.w, clip.h, part)) {
            part = {0, 0, w, h};
        }
        if (part.w <= 0 || part.h <= 0) return true;  // nothing of it shows in the clip
        SDL_Surface* scratch = Scratch(w, h);
        if (scratch == nullptr) return false;
        if (!QuadCache::ScalePartInto(*item.texture, src, w, h, part, scratch)) {
            part = {0, 0, w, h};
            if (!QuadCache::ScaleInto(*item.texture, src, w, h, kPlain, scratch)) return false;
        }
        scaled = scratch;
    }
    if (item.angle == 0.0f) {
        return SoftwareBlitter::BlendMirrored(scaled, w, h, item.flipX, item.flipY, target, x, y, clip.x, clip.y, clip.w,
                                              clip.h, item.rgba);
    }
    if (ready != nullptr && plain && keepTurns_) {
        if (const TurnedPicture* kept = turned_.Find(*ready, item.angle, item.centre, item.flipX, item.flipY, drawnArea)) {
            return SoftwareBlitter::BlendTurned(*kept, target, x, y, clip.x, clip.y, clip.w, clip.h);
        }
    }
    // Only the scaled picture's own w x h of the surface is turned; a tint applies as the turned pixels blend.
    return SoftwareBlitter::BlendTurned(scaled, w, h, target, x, y, item.angle, item.centre.x, item.centre.y,
                                        item.flipX, item.flipY, clip.x, clip.y, clip.w, clip.h, &part,
                                        plain ? nullptr : item.rgba);
}

int RenderQueue::Draw(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame, const IntRect* area) {
    return area != nullptr ? Draw(renderer, target, frame, std::span<const IntRect>(area, 1))
                           : DrawIn(renderer, target, frame, {}, true);
}

int RenderQueue::Draw(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame,
                      std::span<const IntRect> areas) {
    return DrawIn(renderer, target, frame, areas, false);
}

int RenderQueue::DrawIn(SDL_Renderer* renderer, SDL_Surface* target, const DrawList& frame,
                        std::span<const IntRect> areas, bool whole) {
    if (!renderer || frame.Empty() || (!whole && areas.empty())) return 0;
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                          SDL_GetRenderTarget(renderer) == nullptr;
    const bool bake = baking_ && software && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    // Direct drawing needs the renderer to map its pixels 1:1 onto the whole target surface.
    bool direct = false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    if (software && target && target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target)) {
        SDL_Rect viewport;
        float sx = 1.0f, sy = 1.0f;
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_RenderGetScale(renderer, &sx, &sy);
        direct = viewport.x == 0 && viewport.y == 0 && viewport.w == target->w && viewport.h == target->h &&
                 sx == 1.0f && sy == 1.0f && outW == target->w && outH == target->h;
    }
    const SDL_Rect screen{0, 0, std::max(0, outW), std::max(0, outH)};
    // Each area starts from the last command that covers it opaquely: whatever lies beneath is painted over.
    areas_.clear();
    size_t first = frame.Size();
    if (whole) {
        if (screen.w > 0 && screen.h > 0) areas_.push_back({{0, 0, screen.w, screen.h}, 0});
    } else {
        for (const IntRect& a : areas) {
            const SDL_Rect limit = Intersect(screen, SDL_Rect{a.x, a.y, a.w, a.h});
            if (limit.w <= 0 || limit.h <= 0) continue;
            size_t from = 0;
            for (size_t i = frame.Size(); i-- > 0;) {
                const IntRect& cover = frame.Cover(i);
                if (cover.x <= limit.x && cover.y <= limit.y && cover.x + cover.w >= limit.x + limit.w &&
                    cover.y + cover.h >= limit.y + limit.h) {
                    from = i;
                    break;
                }
            }
            areas_.push_back({{limit.x, limit.y, limit.w, limit.h}, from});
        }
    }
    if (areas_.empty()) return 0;
    for (const Area& a : areas_) first = std::min(first, a.first);

    bool sdlPending = true;  // commands the caller queued before this draw must land first
    int drawn = 0;
    bool clipSet = false;
    SDL_Rect currentClip{0, 0, -1, -1};
    // A turned picture straight into the target, from its kept turn when it has been drawn so before.
    auto blendTurned = [&](const Texture& source, const DrawCommand& c, const SDL_FRect& at, const SDL_Rect& within,
                           size_t drawnArea) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (keepTurns_) {
            if (const TurnedPicture* kept = turned_.Find(source, c.angle, c.centre, c.flipX, c.flipY, drawnArea)) {
                return SoftwareBlitter::BlendTurned(*kept, target, x, y, within.x, within.y, within.w, within.h);
            }
        }
        return SoftwareBlitter::BlendTurned(source.Pixels(), target, x, y, c.angle, c.centre.x, c.centre.y, c.flipX,
                                            c.flipY, within.x, within.y, within.w, within.h, &source.ContentBounds());
    };
    // Kept between draws: a frame with shapes in it allocates nothing for them.
    thread_local std::vector<SDL_Vertex> vertices;
    thread_local std::vector<int> indices;
    // Command by command, each drawn into every area it reaches: the areas do not overlap, so this paints what
    // drawing them one after another does, and each command is read once.
    auto drawOne = [&](const DrawCommand& item, const SDL_Rect& clip, bool wantClip, size_t drawnArea) {
        // SDL's clip matters only to what SDL draws: commands blended straight in never set it.
        auto sdlClip = [&] {
            if (wantClip != clipSet || (wantClip && !SDL_RectEquals(&clip, &currentClip))) {
                SDL_RenderSetClipRect(renderer, wantClip ? &clip : nullptr);
                clipSet = wantClip;
                currentClip = clip;
            }
        };
        switch (item.kind) {
            case DrawCommand::Kind::Quad: {
                SDL_Texture* tex = item.texture ? item.texture->Handle() : nullptr;
                if (!tex) break;
                const SDL_Rect src = RoundRect(item.src);
                const bool straight = item.angle == 0.0f && !item.flipX && !item.flipY;
                SDL_FRect dst{item.dst.x, item.dst.y, SnapSize(item.dst.width), SnapSize(item.dst.height)};
                if (straight) {
                    // Whole-pixel edges, each rounded once: pieces that meet (a sliced frame, tiles) share their
                    // edge pixel, where truncating position and size apart leaves a one-pixel seam between them.
                    const SDL_Rect edges = RoundRect(item.dst);
                    dst = {static_cast<float>(edges.x), static_cast<float>(edges.y), static_cast<float>(edges.w),
                           static_cast<float>(edges.h)};
                }
                if ((bake || direct) && straight) {
                    // The software renderer copies at its own size: as SDL does, whole pixels by truncation.
                    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
                    const bool plain = src.w == w && src.h == h && item.rgba[0] == 255 && item.rgba[1] == 255 &&
                                       item.rgba[2] == 255 && item.rgba[3] == 255;
                    const Texture* ready =
                        plain || !bake ? nullptr : baked_.Find(renderer, *item.texture, src.x, src.y, src.w, src.h, w, h, item.rgba);
                    const SDL_Surface* pixels = plain ? item.texture->Pixels() : ready ? ready->Pixels() : nullptr;
                    int sxp = plain ? src.x : 0, syp = plain ? src.y : 0;
                    if (direct && !pixels && !plain && item.texture->Pixels() && w > 0 && h > 0 &&
                        w <= QuadCache::MAX_SIDE && h <= QuadCache::MAX_SIDE) {
                        // Not baked (yet): scaled and tinted the way a bake would, into the scratch surface. Made
                        // for this draw alone, so an untinted one scales only what the clip lets it read (a part
                        // that grows and shrinks mostly shows a sliver in each changed rectangle).
                        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
                        const int left = std::max({x, clip.x, 0}), top = std::max({y, clip.y, 0});
                        const int right = std::min({x + w, clip.x + clip.w, target->w});
                        const int bottom = std::min({y + h, clip.y + clip.h, target->h});
                        const IntRect part{left - x, top - y, right - left, bottom - top};
                        const bool untinted = item.rgba[0] == 255 && item.rgba[1] == 255 && item.rgba[2] == 255 &&
                                              item.rgba[3] == 255;
                        if (SDL_Surface* scratch = Scratch(w, h);
                            scratch && ((untinted && (part.w <= 0 || part.h <= 0 ||
                                                      QuadCache::ScalePartInto(*item.texture, src, w, h, part, scratch))) ||
                                        QuadCache::ScaleInto(*item.texture, src, w, h, item.rgba, scratch))) {
                            pixels = scratch;
                            sxp = syp = 0;
                        }
                    }
                    if (direct && pixels) {
                        if (sdlPending) {
                            SDL_RenderFlush(renderer);
                            sdlPending = false;
                        }
                        // SDL truncates positions towards zero; so do we, to draw the same pixels.
                        SoftwareBlitter::Blend(pixels, sxp, syp, w, h, target, static_cast<int>(dst.x),
                                               static_cast<int>(dst.y), clip.x, clip.y, clip.w, clip.h);
                        ++drawn;
                        break;
                    }
                    if (ready && ready->Handle()) {
                        const SDL_FRect at{dst.x, dst.y, static_cast<float>(w), static_cast<float>(h)};
                        sdlClip();
                        SDL_RenderCopyF(renderer, ready->Handle(), nullptr, &at);
                        sdlPending = true;
                        ++drawn;
                        break;
                    }
                }
                if (direct && !straight && TurnsAsItIs(item, src, dst) && item.texture->Pixels() != nullptr) {
                    // Turned at its own size and untinted: SDL would turn a copy of the picture on every draw.
                    if (sdlPending) SDL_RenderFlush(renderer);
                    sdlPending = false;
                    if (blendTurned(*item.texture, item, dst, clip, drawnArea)) {
                        ++drawn;
                        break;
                    }
                }
                // Tinted and mirrored, tinted and turned, or turned at a size not baked (a part that grows and
                // shrinks): blended straight from a scaled copy, as SDL would blend the copies it makes and frees
                // on every such draw.
                auto fromScaled = [&] {
                    if (!direct || straight || item.texture->Pixels() == nullptr || !DrawsFromScaled(item, dst)) {
                        return false;
                    }
                    if (sdlPending) SDL_RenderFlush(renderer);
                    sdlPending = false;
                    if (BlendFromScaled(renderer, bake, item, src, dst, clip, drawnArea, target)) return true;
                    sdlPending = true;
                    return false;
                };
                if (item.angle == 0.0f && fromScaled()) {
                    ++drawn;
                    break;
                }
                sdlPending = true;
                if (bake && !straight && RotatesFromBake(item, src, dst)) {
                    // SDL scales a turned picture to its drawn size before turning it, on every draw; the baked
                    // copy is that scaled picture, so SDL turns it as it is and the pixels come out the same.
                    const uint8_t plain[4] = {255, 255, 255, 255};
                    if (const Texture* ready = baked_.Find(renderer, *item.texture, src.x, src.y, src.w, src.h,
                                                           static_cast<int>(dst.w), static_cast<int>(dst.h), plain);
                        ready && ready->Handle()) {
                        if (direct && ready->Pixels() != nullptr) {
                            if (sdlPending) SDL_RenderFlush(renderer);
                            if (blendTurned(*ready, item, dst, clip, drawnArea)) {
                                sdlPending = false;
                                ++drawn;
                                break;
                            }
                        }
                        const SDL_FPoint centre{item.centre.x, item.centre.y};
                        const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
                        sdlClip();
                        SDL_RenderCopyExF(renderer, ready->Handle(), nullptr, &dst, item.angle, &centre,
                                          static_cast<SDL_RendererFlip>(flip));
                        ++drawn;
                        break;
                    }
                }
                if (item.angle != 0.0f && fromScaled()) {
                    ++drawn;
                    break;
                }
                sdlClip();
                SDL_SetTextureColorMod(tex, item.rgba[0], item.rgba[1], item.rgba[2]);
                SDL_SetTextureAlphaMod(tex, item.rgba[3]);
                if (straight) {
                    SDL_RenderCopyF(renderer, tex, &src, &dst);
                } else {
                    const SDL_FPoint centre{item.centre.x, item.centre.y};
                    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
                    SDL_RenderCopyExF(renderer, tex, &src, &dst, item.angle, &centre,
                                      static_cast<SDL_RendererFlip>(flip));
                }
                ++drawn;
                break;
            }
            case DrawCommand::Kind::Fill:
            case DrawCommand::Kind::Clear: {
                sdlPending = true;
                const bool replace = item.kind == DrawCommand::Kind::Clear;
                sdlClip();
                SDL_SetRenderDrawBlendMode(renderer, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, item.rgba[0], item.rgba[1], item.rgba[2], item.rgba[3]);
                if (replace) {
                    const SDL_Rect whole = RoundRect(item.dst);
                    SDL_RenderFillRect(renderer, &whole);
                    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                } else {
                    const SDL_FRect dst{item.dst.x, item.dst.y, item.dst.width, item.dst.height};
                    SDL_RenderFillRectF(renderer, &dst);
                }
                ++drawn;
                break;
            }
            case DrawCommand::Kind::Geometry: {
                sdlPending = true;
                SDL_Texture* tex = item.texture ? item.texture->Handle() : nullptr;
                const float tw = item.texture ? static_cast<float>(std::max(1, item.texture->Width())) : 1.0f;
                const float th = item.texture ? static_cast<float>(std::max(1, item.texture->Height())) : 1.0f;
                const SDL_Color color{item.rgba[0], item.rgba[1], item.rgba[2], item.rgba[3]};
                vertices.clear();
                indices.clear();
                const DrawVertex* fan = frame.Vertices(item);
                for (int i = 0; i < item.geometryCount; ++i) {
                    const DrawVertex& g = fan[i];
                    vertices.push_back({{g.position.x, g.position.y}, color, {g.uv.x / tw, g.uv.y / th}});
                }
                for (int i = 1; i + 1 < item.geometryCount; ++i) {
                    indices.push_back(0);
                    indices.push_back(i);
                    indices.push_back(i + 1);
                }
                if (item.texture && !tex) break;
                sdlClip();
                SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
                ++drawn;
                break;
            }
        }
    };
    // The smallest rectangle around every area: a command outside it reaches none of them, in one test.
    IntRect around = areas_[0].limit;
    for (const Area& a : areas_) {
        const int x1 = std::max(around.x + around.w, a.limit.x + a.limit.w);
        const int y1 = std::max(around.y + around.h, a.limit.y + a.limit.h);
        around.x = std::min(around.x, a.limit.x);
        around.y = std::min(around.y, a.limit.y);
        around.w = x1 - around.x;
        around.h = y1 - around.y;
    }
    for (size_t index = first; index < frame.Size(); ++index) {
        if (!whole) {
            const IntRect b = frame.Bounds(index, around);
            if (b.w <= 0 || b.h <= 0) continue;
        }
        const DrawCommand& item = frame[index];
        for (const Area& a : areas_) {
            if (index < a.first) continue;
            const IntRect b = frame.Bounds(index, a.limit);
            if (!whole && (b.w <= 0 || b.h <= 0)) continue;
            // The command's own clip, within the area drawn.
            const SDL_Rect limit{a.limit.x, a.limit.y, a.limit.w, a.limit.h};
            SDL_Rect clip = limit;
            if (item.hasClip) {
                clip = Intersect(RoundRect(item.clip), limit);
                if (clip.w <= 0 || clip.h <= 0) continue;  // nothing of it can show
            }
            // How many pixels this draw may touch: what a kept turn would spare.
            const SDL_Rect reach = Intersect(SDL_Rect{b.x, b.y, b.w, b.h}, clip);
            drawOne(item, clip, item.hasClip || !whole,
                    static_cast<size_t>(reach.w) * static_cast<size_t>(reach.h));
        }
    }
    if (clipSet) SDL_RenderSetClipRect(renderer, nullptr);
    return drawn;
}

}  // namespace engine
