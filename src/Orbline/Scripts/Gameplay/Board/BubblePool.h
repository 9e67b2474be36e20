#pragma once
// The board's bubbles, ids as indices, with a count of every chance to change one. Each writable look at a
// bubble (and each creation or clearing) moves the version on, so that a view which compares versions cannot
// miss a change: at worst a read through a writable reference costs it one needless walk.
#include <cstddef>
#include <cstdint>

#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "Orbline/Scripts/Gameplay/Board/RoomyVector.h"

class BubblePool {
public:
    Bubble& operator[](size_t id) {
        ++version_;
        return items_[id];
    }
    const Bubble& operator[](size_t id) const { return items_[id]; }
    size_t size() const { return items_.size(); }
    void reserve(size_t n) { items_.reserve(n); }
    void clear() {
        ++version_;
        items_.clear();
    }
    /// Appends a fresh bubble and hands it out for setting up.
    Bubble& emplace_back() {
        ++version_;
        return items_.emplace_back();
    }
    /// Moves on with every writable access; equal versions mean no bubble changed in between.
    uint64_t version() const { return version_; }

private:
    RoomyVector<Bubble> items_;
    uint64_t version_ = 0;
};
