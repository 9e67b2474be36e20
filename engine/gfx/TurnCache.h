#pragma once
// Turned pictures kept for the software renderer. A character's parts hold still for most frames, yet get drawn
// again whenever something next to them changes; turning a picture means gathering every pixel through the
// turn, while a kept turn is only blended. Each picture keeps its last two turns (a picture drawn twice a frame,
// mirrored or turned otherwise, keeps both); a turn must be asked for in two frames before it is kept, so a part
// that turns every frame only costs a look-up. The least recently drawn pictures go once the budget is spent.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
    /// is not (yet) kept and must be drawn the normal way. Textures never change their pixels, so the texture's
    /// serial stands for its pixels.
    const TurnedPicture* Find(const Texture& texture, float angle, Vec2 centre, bool flipX, bool flipY);
    /// Ends a frame: pictures not drawn for a while are forgotten.
    void EndFrame();
    void Clear();
    size_t Bytes() const { return bytes_; }
    /// Turns kept.
    size_t Count() const;

private:
    struct Turn {
        uint32_t angle = 0, centreX = 0, centreY = 0;  // the exact bits: a hair's difference turns other pixels
        uint8_t flips = 0;
        bool operator==(const Turn& o) const {
            return angle == o.angle && centreX == o.centreX && centreY == o.centreY && flips == o.flips;
        }
    };
    struct Way {
        Turn turn;
        bool asked = false;     // a turn was asked for
        bool kept = false;      // `picture` holds it
        bool refused = false;   // too large, or not a turn BlendTurned draws: never kept
        uint64_t firstSeen = 0;
        uint64_t lastUsed = 0;
        size_t bytes = 0;       // of `picture`'s storage, kept turn or not
        TurnedPicture picture;  // its storage is reused by the next turn kept here
    };
    struct Slot {
        std::array<Way, 2> ways;
        uint64_t lastUsed = 0;
    };
    /// Takes a slot's storage off the count, before the slot goes.
    void Forget(const Slot& slot);
    /// Makes room for `needed` more bytes, sparing `spare`; false when only this frame's pictures are left.
    bool Evict(size_t needed, const Slot* spare);

    std::unordered_map<uint64_t, Slot> slots_;  // by texture serial
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
};

}  // namespace engine
