#pragma once
// Turned pictures kept for the software renderer. A character's parts hold still for most frames, yet get drawn
// again whenever something next to them changes; turning a picture means gathering every pixel through the
// turn, while a kept turn is only blended. Each picture keeps its last two turns (a picture drawn twice a frame,
// mirrored or turned otherwise, keeps both). Turning costs the whole picture while drawing without a kept turn
// costs only the pixels drawn, and a part mostly holds a turn for a few frames and shows a sliver of itself in
// each: a turn is kept only once the pixels drawn without it, in earlier frames, add up to the picture's own size,
// so a part that turns every frame only costs a look-up. The least recently drawn pictures go once the budget is
// spent.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/gfx/FlatTable.h"
#include "engine/gfx/GfxMath.h"
#include "engine/gfx/SoftwareBlitter.h"

namespace engine {

class Texture;

class TurnCache {
public:
    /// Kept turns (and the storage of turns kept before) hold at most this many bytes together; a single turn
    /// larger than a quarter of it is never kept.
    static constexpr size_t BUDGET_BYTES = 512u * 1024u;

    /// `texture` turned by `angle` (SDL degrees) about `centre` and mirrored as asked, or null when that turn
    /// is not (yet) kept and must be drawn the normal way; `drawn` is how many pixels this draw covers. Textures
    /// never change their pixels, so the texture's serial stands for its pixels.
    const TurnedPicture* Find(const Texture& texture, float angle, Vec2 centre, bool flipX, bool flipY, size_t drawn);
    /// Ends a frame: pictures not drawn for a while are forgotten.
    void EndFrame();
    void Clear();
    size_t Bytes() const { return bytes_; }
    /// Turns kept.
    size_t Count() const;

private:
    struct Way {
        uint32_t angle = 0, centreX = 0, centreY = 0;  // the exact bits: a hair's difference turns other pixels
        uint32_t flips : 2 = 0;
        uint32_t asked : 1 = 0;      // a turn was asked for
        uint32_t kept : 1 = 0;       // `pictures[way]` holds it
        uint32_t refused : 1 = 0;    // too large, or not a turn BlendTurned draws: never kept
        uint32_t gathered : 27 = 0;  // pixels drawn at this turn while it was not kept, up to kMaxGathered
        uint32_t firstSeen = 0;
        uint32_t lastUsed = 0;  // frames, counted modulo 2^32: only their differences are used
    };
    static constexpr uint32_t kMaxGathered = (1u << 27) - 1;
    /// What a look-up reads comes first, in one cache line; the pictures follow.
    struct alignas(64) Slot {
        uint64_t key = 0;  // the texture's serial
        bool used = false;
        std::array<Way, 2> ways;
        std::array<size_t, 2> bytes{};  // of each way's picture storage, kept turn or not
        std::array<TurnedPicture, 2> pictures;  // storage reused by the next turn kept in the same way
        /// The frame it was last looked up in: every look-up marks the way it lands on.
        uint32_t LastUsed() const;
    };
    struct SerialHash {
        uint64_t operator()(uint64_t serial) const { return serial; }
    };
    /// `sum` with `drawn` more pixels, held at kMaxGathered.
    static uint32_t Gathered(uint32_t sum, size_t drawn);
    /// Frames since `frame` (wrapping with the count).
    uint32_t Age(uint32_t frame) const { return frame_ - frame; }
    /// Takes a slot's storage off the count, before the slot goes.
    void Forget(const Slot& slot);
    /// Makes room for `needed` more bytes, sparing the slot of `spare`; false when only this frame's pictures
    /// are left.
    bool Evict(size_t needed, uint64_t spare);

    FlatTable<Slot, uint64_t, SerialHash> slots_;
    uint32_t frame_ = 1;
    size_t bytes_ = 0;
};

}  // namespace engine
