/*
 * Compares the active quest's state with the animator's enabled flag on each update and acts only
 * on a change.
 */
#include "Scripts/QuestWiggleAnimator.h"

#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void QuestWiggleAnimator::Awake() {
    anim = GetComponent<engine::Animator>();
    if (anim) anim->SetEnabled(false);
}

void QuestWiggleAnimator::ZorvUpdate() {
    if (!anim || !ZorvQuestManager::HasInstance()) return;
    const ZorvQuest& quest = ZorvQuestManager::Instance()->ActiveQuest();
    const bool wiggle = quest.IsCompleted() && !quest.IsAwarded;
    if (wiggle == anim->enabled()) return;
    anim->SetEnabled(wiggle);
    isAnimating = wiggle;
    if (!wiggle) {
        // Stopping the animator can leave the button mid-wiggle, so its scale and rotation are
        // reset by hand.
        transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        transform()->SetLocalRotation(0.0f);
    }
}
