#pragma once
// The one table of named sorting layers, bottom to top. Renderers sort by (layer, order, submission).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// Layer names from the bottom up. "ZorvBlockableCanvas" sits above "UI", the layer of ordinary canvases.
    static const std::vector<std::string>& Names();
    /// Position of a layer in the table; an unknown name logs once and sorts as "Default".
    static int IndexOf(std::string_view name);
    /// Whether the table holds this name.
    static bool Exists(std::string_view name);
    /// Name at a position ("Default" when out of range).
    static const std::string& NameOf(int index);
    static int DefaultIndex();
};

}  // namespace engine
