/*
 * Awake asks the derived marker about the running platform and, on a no, destroys the whole
 * object, not this component alone.
 */
#include "ZorvLib/Lib/UI/SceneHelpers/PlatformOnly.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

namespace Zorv {

void PlatformOnly::Awake() {
    if (KeepsOn(platform::Device::Current().Platform())) return;
    if (LogsRemoval()) ZorvLog::Dbg("Destroying: " + name());
    engine::Object::Destroy(gameObject());
}

}  // namespace Zorv
