/*
 * Decides on each enabling whether the picture stays and which icon it gets.
 */
#include "Scripts/BoostItem.h"

#include "Scripts/AppConfig.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void BoostItem::OnEnable() {
    if (unlockedOnly && !AppConfig::TEST) {
        // Without an UnlockManager the booster counts as locked. The object switches itself off,
        // so a later unlock shows only once something enables it again.
        const bool unlocked = UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(me);
        if (!unlocked) {
            gameObject()->SetActive(false);
            return;
        }
    }
    if (!setMyIcon || !SpriteLoader::HasInstance()) return;
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) return;
    if (auto icon = SpriteLoader::Instance()->GetBoostIconSprite(me)) image->SetSprite(icon->name);
}
