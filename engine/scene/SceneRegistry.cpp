/*
 * Keeps the scenes in a map ordered by build index; registering an index again replaces its entry.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    SceneRegistry::Builder builder;
};

std::map<int, Entry>& Scenes() {
    static std::map<int, Entry> scenes;
    return scenes;
}

}  // namespace

void SceneRegistry::Register(int index, std::string name, Builder builder) {
    if (index < 0) {
        Log::Error("SceneRegistry: refused scene '" + name + "' with negative index");
        return;
    }
    Scenes()[index] = Entry{std::move(name), std::move(builder)};
}

bool SceneRegistry::Has(int index) { return Scenes().count(index) != 0; }

std::string SceneRegistry::Name(int index) {
    auto it = Scenes().find(index);
    return it == Scenes().end() ? std::string() : it->second.name;
}

// Walks from the lowest index up, so of two scenes sharing a name the lower index wins.
int SceneRegistry::IndexOf(std::string_view name) {
    for (const auto& [index, entry] : Scenes()) {
        if (entry.name == name) return index;
    }
    return -1;
}

// Gaps count: with 0, 3 and 5 registered the result is 6, not 3.
int SceneRegistry::Count() { return Scenes().empty() ? 0 : Scenes().rbegin()->first + 1; }

// Points into the map's own entry: registering other indices leaves it valid, Clear does not.
const SceneRegistry::Builder* SceneRegistry::Find(int index) {
    auto it = Scenes().find(index);
    return it == Scenes().end() ? nullptr : &it->second.builder;
}

void SceneRegistry::Clear() { Scenes().clear(); }

}  // namespace engine
