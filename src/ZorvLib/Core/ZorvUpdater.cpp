/*
 * Ties a component's enabling and disabling to a seat in the manager's table, and lets a tick
 * through to ZorvUpdate only for a live, active object.
 */
#include "ZorvLib/Core/ZorvUpdater.h"

#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/core/GameObject.h"

namespace Zorv {

void ZorvUpdater::SetUpdateConfig(float delay, bool ignoreTimeScale) {
    updateDelay = delay;
    updateIgnoreTimeScale = ignoreTimeScale;
}

void ZorvUpdater::OnEnable() { updaterId = ZorvUpdateManager::Register(this, updateDelay, updateIgnoreTimeScale); }

// Storing the returned none keeps a later disable from freeing a seat that another registrant has
// taken since.
void ZorvUpdater::OnDisable() { updaterId = ZorvUpdateManager::DeRegister(updaterId); }

void ZorvUpdater::ZorvUpdateEntry() {
    if (IsDestroyed() || !gameObject()->activeInHierarchy()) return;
    ZorvUpdate();
}

}  // namespace Zorv
