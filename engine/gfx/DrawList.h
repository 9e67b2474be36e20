#pragma once
// One frame's draw commands in the order they are drawn, kept so that the next frame can be compared with it:
// equal lists draw equal pictures, and where two lists differ only the screen under the commands that came,
// went, changed or moved in the order needs drawing again. Commands keep their texture's serial for that
// comparison; the texture pointer may be used only while the frame that recorded it is being drawn.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gfx/GfxMath.h"

namespace engine {

class Texture;

struct DrawCommand {
    enum class Kind : uint8_t { Quad, Fill, Geometry, Clear };
    Kind kind = Kind::Quad;
    bool flipX = false;
    bool flipY = false;
    bool hasClip = false;
    const Texture* texture = nullptr;
    uint64_t textureSerial = 0;
    Rect src;
    Rect dst;
    float angle = 0.0f;  // SDL degrees (clockwise)
    Vec2 centre;         // relative to dst
    uint8_t rgba[4] = {255, 255, 255, 255};
    Rect clip;           // render pixels, when hasClip
    int geometryStart = 0;
    int geometryCount = 0;
};

struct DrawVertex {
    Vec2 position;
    Vec2 uv;
};

/// Where a command stood in an earlier list (that list's Serial and the command's index there), when the one
/// who adds it knows: ChangedSince then pairs the two without looking it up. Only a hint: the pair counts only
/// when the commands are the same.
struct DrawHint {
    uint64_t list = 0;  ///< 0: none
    uint32_t index = 0;
};

class DrawList {
public:
    using Hint = DrawHint;

    DrawList() : serial_(++serialClock_) {}
    /// Empties the list; it becomes a list of its own (a new Serial).
    void Clear();
    /// What Add works out about a command: for a command added again unchanged, it holds again.
    struct Known {
        uint64_t hash = 0;
        IntRect bounds;
        IntRect cover;
    };
    /// Appends a command (its geometry, when it has some, follows from `vertices`). A nonzero `fill` names where
    /// the command was copied from: every command added with the same fill, in any list, must be the very same
    /// command and geometry, so that comparing two of them needs no look at either.
    void Add(const DrawCommand& command, const DrawVertex* vertices = nullptr, Hint hint = {}, uint64_t fill = 0);
    /// Appends a command whose Known was taken from an earlier Add of the very same command and geometry.
    void Add(const DrawCommand& command, const DrawVertex* vertices, Hint hint, const Known& known, uint64_t fill = 0);
    /// What was worked out for command `i`.
    Known KnownOf(size_t i) const { return {hashes_[i], bounds_[i], covers_[i]}; }
    /// Names this list's contents since its last Clear (never 0; moves with Swap).
    uint64_t Serial() const { return serial_; }
    size_t Size() const { return commands_.size(); }
    bool Empty() const { return commands_.empty(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }
    const DrawVertex* Vertices(const DrawCommand& c) const { return geometry_.data() + c.geometryStart; }

    /// The whole pixels command `i` may touch (its clip applied), never larger than `screen`.
    IntRect Bounds(size_t i, const IntRect& screen) const;
    /// The whole pixels command `i` paints with no regard for what lies beneath (empty for most): an opaque
    /// fill or clear, or an opaque picture drawn straight, within its clip.
    const IntRect& Cover(size_t i) const { return covers_[i]; }
    /// Whether command `i` of this list draws exactly what command `j` of `other` draws.
    bool Same(size_t i, const DrawList& other, size_t j) const;
    /// Whether the two lists draw the same picture command for command.
    bool Equals(const DrawList& other) const;
    /// The rectangles of `screen` whose pixels may differ between `before` and this list: the bounds of every
    /// command one list has and the other lacks, and of the commands whose order among the shared ones changed.
    void ChangedSince(const DrawList& before, const IntRect& screen, std::vector<IntRect>& out) const;

    void Swap(DrawList& other) noexcept;

private:
    /// The command, its geometry and its hint, without what is worked out about it.
    void Append(const DrawCommand& command, const DrawVertex* vertices, Hint hint, uint64_t fill);
    uint64_t ComputeHash(size_t i) const;
    IntRect ComputeBounds(size_t i) const;
    IntRect ComputeCover(size_t i) const;

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> geometry_;
    // Worked out once as a command is added: a frame compares and clips against them many times.
    std::vector<uint64_t> hashes_;
    std::vector<IntRect> bounds_;  // clip applied, not yet the screen
    std::vector<IntRect> covers_;
    std::vector<Hint> hints_;
    std::vector<uint64_t> fills_;  // 0: a command of its own
    uint64_t serial_;
    static inline uint64_t serialClock_ = 0;
    // ChangedSince's working space, kept so that a frame allocates nothing.
    mutable std::vector<std::pair<uint64_t, uint32_t>> byHash_;
    mutable std::vector<uint32_t> partnerOfBefore_;
    mutable std::vector<uint8_t> taken_;
};

}  // namespace engine
