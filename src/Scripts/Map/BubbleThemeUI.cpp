/*
 * Activates the panel before its opening tween, and deactivates the tweener's object from the
 * closing tween's callback.
 */
#include "Scripts/Map/BubbleThemeUI.h"

#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"

void BubbleThemeUI::Show() {
    gameObject()->SetActive(true);
    if (myTweener) myTweener->Show();
}

void BubbleThemeUI::Close() {
    if (!myTweener) return;
    // The callback holds its own reference and does not capture this component.
    engine::Ref<PlaneTweener> tweener = myTweener;
    myTweener->Close([tweener] {
        if (tweener) tweener->gameObject()->SetActive(false);
    });
}
