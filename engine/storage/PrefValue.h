#pragma once
// One stored preference value. The alternative's index is its type tag on disk (protected store), so the order of
// the alternatives is part of the file format: append, never reorder.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string, int64_t, bool>;

}  // namespace engine
