/*
 * Switches its own object off on enable, after requesting the GiftSharingManager instance.
 */
#include "Scripts/GiftSharingIcon.h"

#include "Scripts/GiftSharingManager.h"
#include "engine/core/GameObject.h"

void GiftSharingIcon::OnEnable() {
    GiftSharingManager::Instance();
    gameObject()->SetActive(false);
}
