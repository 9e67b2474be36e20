#pragma once
// The renderer's caches are looked up for every command of every changed frame, and by then the previous
// frame's look-ups have left the caches cold: a node-based map walks a bucket and a node far apart in memory.
// Here the entries sit side by side in one array, found by one short linear probe, so a hit reads a line or two
// and never allocates.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// An open-addressed table of `Entry`, which has `Key key` and `bool used` members (a default-made entry is
/// unused). `Hash` maps a key to 64 bits. Inserting or erasing may move other entries: pointers into the table
/// last until the next change to it.
template <class Entry, class Key, class Hash>
class FlatTable {
public:
    Entry* Find(const Key& key) {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Entry& e = cells_[i];
            if (!e.used) return nullptr;
            if (e.key == key) return &e;
        }
    }

    /// Adds `key`, which must not be in the table yet, and returns its fresh entry.
    Entry& Insert(const Key& key) {
        if ((size_ + 1) * 2 > cells_.size()) Grow();  // at most half full: probes stay short
        size_t i = Home(key);
        while (cells_[i].used) i = (i + 1) & mask_;
        cells_[i] = Entry{};
        cells_[i].key = key;
        cells_[i].used = true;
        ++size_;
        return cells_[i];
    }

    /// Removes `entry` (a pointer into this table), moving later entries of its probe run back into the gap
    /// so that every other key is still found.
    void Erase(Entry* entry) {
        size_t hole = static_cast<size_t>(entry - cells_.data());
        for (size_t i = (hole + 1) & mask_; cells_[i].used; i = (i + 1) & mask_) {
            const size_t home = Home(cells_[i].key);
            // Movable into the hole when its home does not lie cyclically in (hole, i].
            const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (!between) {
                cells_[hole] = std::move(cells_[i]);
                hole = i;
            }
        }
        cells_[hole] = Entry{};
        --size_;
    }

    /// Keeps the entries for which `keep(entry)` is true; `drop(entry)` sees each other one before it goes.
    template <class Keep, class Drop>
    void Retain(Keep keep, Drop drop) {
        if (size_ == 0) return;
        // From just past an empty cell (the table is at most half full) no probe run wraps behind the walk, and
        // an erase only pulls entries not yet seen back into the cell being looked at.
        size_t start = 0;
        while (cells_[start].used) ++start;
        for (size_t n = 1; n <= mask_; ++n) {
            Entry& e = cells_[(start + n) & mask_];
            while (e.used && !keep(e)) {
                drop(e);
                Erase(&e);
            }
        }
    }

    template <class F>
    void ForEach(F f) const {
        for (const Entry& e : cells_) {
            if (e.used) f(e);
        }
    }
    template <class F>
    void ForEach(F f) {
        for (Entry& e : cells_) {
            if (e.used) f(e);
        }
    }

    void Clear() {
        cells_.clear();
        mask_ = 0;
        shift_ = 64;
        size_ = 0;
    }
    size_t Size() const { return size_; }

private:
    static constexpr size_t MIN_CELLS = 16;

    // The hash's high bits after a multiplicative mix: keys that differ only in their low bits (serials
    // counted up one by one) still spread over the whole table.
    size_t Home(const Key& key) const {
        return static_cast<size_t>((static_cast<uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Place(Entry&& e) {
        size_t i = Home(e.key);
        while (cells_[i].used) i = (i + 1) & mask_;
        cells_[i] = std::move(e);
        ++size_;
    }

    void Grow() {
        const size_t cells = cells_.empty() ? MIN_CELLS : cells_.size() * 2;
        std::vector<Entry> old = std::move(cells_);
        cells_.assign(cells, Entry{});
        mask_ = cells - 1;
        shift_ = 64;
        for (size_t n = cells; n > 1; n >>= 1) --shift_;
        size_ = 0;
        for (Entry& e : old) {
            if (e.used) Place(std::move(e));
        }
    }

    std::vector<Entry> cells_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t size_ = 0;
};

}  // namespace engine
