/*
 * Activation comes before the tween's Show, while deactivation is left to Close's callback.
 */
#include "Scripts/Map/TabVisibilityItem.h"

#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/GameObject.h"

void TabVisibilityItem::TabValueChanged(ThemeBrowser::TabType selected) {
    TweenMe* tween = GetComponent<TweenMe>();
    if (tween == nullptr) {
        gameObject()->SetActive(IsItMe(selected));
        return;
    }
    if (IsItMe(selected)) {
        gameObject()->SetActive(true);
        tween->Show();
        return;
    }
    // The callback tests this reference because the object may be gone by then.
    engine::Ref<engine::GameObject> self(gameObject());
    tween->Close([self] {
        if (self) self->SetActive(false);
    });
}
