#pragma once
// engine::SceneRegistry: the build list. Scene `index` is made by calling its builder, which creates the
// scene's objects (inside a BuildScope, so Awake/OnEnable run after it returns). The game registers 0 boot,
// 1 and 2 loaders, 3 home, 4 map, 5 game at start-up.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SceneRegistry {
public:
    using Builder = std::function<void()>;

    /// Registers (or replaces) scene `index` (0 or more) under `name`.
    static void Register(int index, std::string name, Builder builder);
    static bool Has(int index);
    /// The scene's name, empty when none is registered.
    static std::string Name(int index);
    /// The index registered under `name`, -1 when none.
    static int IndexOf(std::string_view name);
    /// One past the highest registered index.
    static int Count();
    /// The builder, or null.
    static const Builder* Find(int index);
    static void Clear();
};

}  // namespace engine
