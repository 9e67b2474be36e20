#include "engine/gfx/TurnCache.h"

#include <bit>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {
namespace {

constexpr uint64_t kSweepEvery = 16;
constexpr uint64_t kKeepFrames = 120;  // about two seconds at 60 frames a second

}  // namespace

void TurnCache::Clear() {
    slots_.clear();
    bytes_ = 0;
}

size_t TurnCache::Count() const {
    size_t n = 0;
    for (const auto& [serial, slot] : slots_) {
        for (const Way& w : slot.ways) n += w.kept ? 1 : 0;
    }
    return n;
}

void TurnCache::Forget(const Slot& slot) {
    for (const Way& w : slot.ways) bytes_ -= w.bytes;
}

const TurnedPicture* TurnCache::Find(const Texture& texture, float angle, Vec2 centre, bool flipX, bool flipY) {
    const Turn turn{std::bit_cast<uint32_t>(angle), std::bit_cast<uint32_t>(centre.x), std::bit_cast<uint32_t>(centre.y),
                    static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0))};
    Slot& slot = slots_[texture.Serial()];
    slot.lastUsed = frame_;
    Way* way = nullptr;
    for (Way& w : slot.ways) {
        if (w.asked && w.turn == turn) way = &w;
    }
    if (way == nullptr) {
        // A new turn takes the place of the one drawn longest ago.
        way = slot.ways[0].lastUsed <= slot.ways[1].lastUsed ? &slot.ways[0] : &slot.ways[1];
        way->kept = false;
        way->turn = turn;
        way->asked = true;
        way->refused = false;
        way->firstSeen = way->lastUsed = frame_;
        return nullptr;
    }
    way->lastUsed = frame_;
    if (way->kept) return &way->picture;
    if (way->refused || way->firstSeen == frame_) return nullptr;  // seen twice in one frame is not yet "again"
    const bool turned = SoftwareBlitter::Turn(texture.Pixels(), angle, centre.x, centre.y, flipX, flipY,
                                              &texture.ContentBounds(), way->picture);
    // The storage is counted whether or not it holds a kept turn.
    bytes_ += way->picture.Bytes() - way->bytes;
    way->bytes = way->picture.Bytes();
    // Not a turn BlendTurned draws, too large, or this frame's own pictures fill the budget: drawn the normal
    // way, and not turned again to be thrown away while it stays in use.
    if (!turned || way->bytes > BUDGET_BYTES / 4 || !Evict(0, &slot)) {
        way->refused = true;
        bytes_ -= way->bytes;
        way->bytes = 0;
        way->picture = {};
        return nullptr;
    }
    way->kept = true;
    return &way->picture;
}

bool TurnCache::Evict(size_t needed, const Slot* spare) {
    // Whole pictures, least recently drawn first; a frame's own stay (they may be drawn again in its next
    // rectangle).
    while (bytes_ + needed > BUDGET_BYTES) {
        auto oldest = slots_.end();
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            const Slot& s = it->second;
            if (&s == spare || s.lastUsed == frame_ || s.ways[0].bytes + s.ways[1].bytes == 0) continue;
            if (oldest == slots_.end() || s.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        if (oldest == slots_.end()) return false;
        Forget(oldest->second);
        slots_.erase(oldest);
    }
    return true;
}

void TurnCache::EndFrame() {
    if (frame_ % kSweepEvery == 0) {
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                Forget(it->second);
                it = slots_.erase(it);
            } else {
                ++it;
            }
        }
    }
    ++frame_;
}

}  // namespace engine
