#pragma once
// A bubble's links to the bubbles in its six neighbour cells, in the order they were linked.
// A cell has at most six neighbours and holds at most one bubble, so six slots are enough; the list never
// allocates, which keeps a board cheap to copy and a frame in flight free of allocations.
#include <array>
#include <cstdint>

class BubbleLinks {
public:
    static constexpr int CAPACITY = 6;

    int size() const { return count; }
    bool empty() const { return count == 0; }
    int operator[](int i) const { return ids[i]; }
    const int* begin() const { return ids.data(); }
    const int* end() const { return ids.data() + count; }

    /// Appends without a duplicate check; answers false (and keeps the list) when all six slots are taken.
    bool Append(int id) {
        if (count >= CAPACITY) return false;
        ids[count++] = id;
        return true;
    }
    bool Contains(int id) const {
        for (int i = 0; i < count; ++i)
            if (ids[i] == id) return true;
        return false;
    }
    /// Removes the first occurrence, keeping the order of the others.
    void Remove(int id) {
        for (int i = 0; i < count; ++i) {
            if (ids[i] != id) continue;
            for (int j = i + 1; j < count; ++j) ids[j - 1] = ids[j];
            --count;
            return;
        }
    }
    void Clear() { count = 0; }

private:
    std::array<int, CAPACITY> ids{};
    int count = 0;
};
