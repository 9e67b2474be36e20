/*
 * Switches both lists in one pass, skipping objects that no longer exist.
 */
#include "ZorvLib/Lib/UI/Widgets/ToggleObjects.h"

#include "ZorvLib/Lib/Tween/TweenMe.h"

void ToggleObjects::Set(bool value) {
    for (const auto& obj : toEnable) {
        if (obj) obj->SetActive(value);
    }
    for (const auto& obj : toDisable) {
        if (!obj) continue;
        TweenMe* tween = obj->GetComponent<TweenMe>();
        if (tween == nullptr) {
            obj->SetActive(!value);
        } else if (value) {
            // The callback gets its own Ref because the close may end after the list has changed
            // or the object has been destroyed.
            engine::Ref<engine::GameObject> target = obj;
            tween->Close([target] {
                if (target) target->SetActive(false);
            });
        }
    }
}
