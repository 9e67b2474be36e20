#pragma once
// Where a canvas draws: its sorting layer (a name of the sorting-layer table) and its order within that layer.
#include <string>

namespace Zorv {

struct SortOrder {
    int sortingOrder = 0;
    std::string sortingLayer;

    bool operator==(const SortOrder&) const = default;
};

}  // namespace Zorv
