#pragma once
// While a BuildScope is open, Awake and OnEnable of new or newly activated components wait; when the outermost
// scope closes they run in creation order, for whatever is then active and enabled. Scene and prefab builders
// run inside one, so they can create a hierarchy and fill in fields before any hook sees it, as if the objects
// were loaded from a file. Scopes nest. Deactivation and destruction are never deferred.
namespace engine {

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
