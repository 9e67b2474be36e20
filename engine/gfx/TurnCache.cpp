#include "engine/gfx/TurnCache.h"

#include <algorithm>
#include <bit>

#include "engine/gfx/Texture.h"

namespace engine {
namespace {

constexpr uint32_t kSweepEvery = 16;
constexpr uint32_t kKeepFrames = 120;  // about two seconds at 60 frames a second

// What a turn costs: every pixel of the picture's content.
uint64_t Price(const Texture& texture) {
    const IntRect& content = texture.ContentBounds();
    return static_cast<uint64_t>(std::max(0, content.w)) * static_cast<uint64_t>(std::max(0, content.h));
}

}  // namespace

uint32_t TurnCache::Gathered(uint32_t sum, size_t drawn) {
    return static_cast<uint32_t>(std::min<size_t>(static_cast<size_t>(sum) + drawn, kMaxGathered));
}

uint32_t TurnCache::Slot::LastUsed() const {
    if (!ways[1].asked) return ways[0].lastUsed;
    if (!ways[0].asked) return ways[1].lastUsed;
    // The later of the two, read across a wrap of the count.
    return static_cast<int32_t>(ways[0].lastUsed - ways[1].lastUsed) >= 0 ? ways[0].lastUsed : ways[1].lastUsed;
}

void TurnCache::Clear() {
    slots_.Clear();
    bytes_ = 0;
}

size_t TurnCache::Count() const {
    size_t n = 0;
    slots_.ForEach([&n](const Slot& slot) {
        for (const Way& w : slot.ways) n += w.kept ? 1 : 0;
    });
    return n;
}

void TurnCache::Forget(const Slot& slot) { bytes_ -= slot.bytes[0] + slot.bytes[1]; }

const TurnedPicture* TurnCache::Find(const Texture& texture, float angle, Vec2 centre, bool flipX, bool flipY,
                                     size_t drawn) {
    const uint32_t angleBits = std::bit_cast<uint32_t>(angle), xBits = std::bit_cast<uint32_t>(centre.x),
                   yBits = std::bit_cast<uint32_t>(centre.y);
    const auto flips = static_cast<uint8_t>((flipX ? 1 : 0) | (flipY ? 2 : 0));
    const uint64_t serial = texture.Serial();
    Slot* slot = slots_.Find(serial);
    if (slot == nullptr) slot = &slots_.Insert(serial);
    int found = -1;
    for (int i = 0; i < 2; ++i) {
        const Way& w = slot->ways[i];
        if (w.asked && w.angle == angleBits && w.centreX == xBits && w.centreY == yBits && w.flips == flips) found = i;
    }
    if (found < 0) {
        // A new turn takes the place of the one drawn longest ago.
        const bool second = slot->ways[0].asked && (!slot->ways[1].asked ||
                                                    Age(slot->ways[1].lastUsed) > Age(slot->ways[0].lastUsed));
        Way& way = slot->ways[second ? 1 : 0];
        way = Way{angleBits, xBits, yBits, flips, 1, 0, 0, Gathered(0, drawn), frame_, frame_};
        return nullptr;
    }
    Way& way = slot->ways[found];
    way.lastUsed = frame_;
    TurnedPicture& picture = slot->pictures[found];
    if (way.kept) return &picture;
    // Seen twice in one frame is not yet "again"; and until what was drawn without it adds up to the picture,
    // drawing without it is the cheaper way.
    if (way.refused || way.firstSeen == frame_ || way.gathered < Price(texture)) {
        way.gathered = Gathered(way.gathered, drawn);
        return nullptr;
    }
    const bool turned = SoftwareBlitter::Turn(texture.Pixels(), angle, centre.x, centre.y, flipX, flipY,
                                              &texture.ContentBounds(), picture);
    // The storage is counted whether or not it holds a kept turn.
    size_t& bytes = slot->bytes[found];
    bytes_ += picture.Bytes() - bytes;
    bytes = picture.Bytes();
    if (turned && bytes <= BUDGET_BYTES / 4) {
        // Eviction moves slots about in the table; the picture's slot stays and is found again.
        const bool room = Evict(0, serial);
        slot = slots_.Find(serial);
        if (room) {
            slot->ways[found].kept = 1;
            return &slot->pictures[found];
        }
    }
    // Not a turn BlendTurned draws, too large, or this frame's own pictures fill the budget: drawn the normal
    // way, and not turned again to be thrown away while it stays in use.
    slot->ways[found].refused = 1;
    bytes_ -= slot->bytes[found];
    slot->bytes[found] = 0;
    slot->pictures[found] = {};
    return nullptr;
}

bool TurnCache::Evict(size_t needed, uint64_t spare) {
    // Whole pictures, least recently drawn first; a frame's own stay (they may be drawn again in its next
    // rectangle).
    while (bytes_ + needed > BUDGET_BYTES) {
        Slot* oldest = nullptr;
        slots_.ForEach([&](Slot& s) {
            if (s.key == spare || s.LastUsed() == frame_ || s.bytes[0] + s.bytes[1] == 0) return;
            if (oldest == nullptr || Age(s.LastUsed()) > Age(oldest->LastUsed())) oldest = &s;
        });
        if (oldest == nullptr) return false;
        Forget(*oldest);
        slots_.Erase(oldest);
    }
    return true;
}

void TurnCache::EndFrame() {
    if (frame_ % kSweepEvery == 0) {
        slots_.Retain([this](const Slot& s) { return Age(s.LastUsed()) <= kKeepFrames; },
                      [this](const Slot& s) { Forget(s); });
    }
    ++frame_;
}

}  // namespace engine
