/*
 * Ties World's build begin and end to one object's lifetime.
 */
#include "engine/core/BuildScope.h"

#include "engine/core/World.h"

namespace engine {

BuildScope::BuildScope() { World::BeginBuild(); }
BuildScope::~BuildScope() { World::EndBuild(); }

}  // namespace engine
