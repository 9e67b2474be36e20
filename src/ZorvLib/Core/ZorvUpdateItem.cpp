/*
 * Fills a seat for a new registrant, overwriting whatever it held before.
 */
#include "ZorvLib/Core/ZorvUpdateItem.h"

#include "engine/core/Object.h"

namespace Zorv {

void ZorvUpdateItem::Initialize(IUpdate* updater, float delay_, bool ignoreTimeScale_) {
    toUpdate = updater;
    // Null for a registrant that is no scene object; its key is then built from the bare address.
    const engine::Object* object = dynamic_cast<const engine::Object*>(updater);
    owner = object != nullptr ? engine::OwnerKey(object) : engine::OwnerKey(static_cast<const void*>(updater));
    ignoreTimeScale = ignoreTimeScale_;
    lastUpdateTime = ARMED_TIME;
    isActive = true;
    delay = delay_;
}

}  // namespace Zorv
