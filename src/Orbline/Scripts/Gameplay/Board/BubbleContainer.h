#pragma once
// A work list of bubble ids with a membership test that needs no search: the bubbles it holds carry its mark.
// Only one container is tested at a time (the board uses them one after the other), so one mark per bubble serves.
#include <cstdint>
#include <vector>

struct BubbleContainer {
    std::vector<int> items;
    uint32_t mark = 0;

    int Count() const { return static_cast<int>(items.size()); }
};
