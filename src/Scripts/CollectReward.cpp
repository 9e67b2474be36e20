/*
 * Fills the button from a reward and, on the tap, turns that reward into a gift and destroys the
 * button's object. Show has to come first: a tap with no stored reward grants nothing and just
 * removes the button.
 */
#include "Scripts/CollectReward.h"

#include "Scripts/GiftManager.h"
#include "Scripts/GiftUI.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "Scripts/SpriteLoader.h"
#include "engine/core/GameObject.h"

using RewardType = Zorv::ZorvSocialRewarder::RewardType;

void CollectReward::Show(const Zorv::ZorvSocialRewarder::Reward& shown) {
    reward = shown;
    if (icon && SpriteLoader::HasInstance()) {
        const SpriteLoader* sprites = SpriteLoader::Instance();
        if (shown.type == RewardType::LIFE) icon->SetSprite(sprites->itemSprites.life.name);
        if (shown.type == RewardType::GOLD) icon->SetSprite(sprites->inAppItems.goldIcon.name);
    }
    if (quantity) quantity->SetText(std::to_string(shown.quantity));
    gameObject()->SetActive(true);
}

void CollectReward::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    if (reward) {
        // The gift flies to counters that a shop panel would hide.
        if (PopupCanvas::HasInstance() && PopupCanvas::Instance()->lifeShop) PopupCanvas::Instance()->lifeShop->Close();
        // Stays empty for a type other than LIFE or GOLD; such a reward grants nothing, yet the
        // button still goes.
        std::optional<GiftManager::GiftType> kind;
        if (reward->type == RewardType::LIFE) kind = GiftManager::GiftType::LIFE;
        if (reward->type == RewardType::GOLD) kind = GiftManager::GiftType::GEMS;
        if (kind && GiftUI::HasInstance()) {
            GiftUI::Instance()->GiveGift(GiftManager::GiftReward(*kind, reward->quantity), ReasonLabel::SocialReward);
        } else if (kind) {
            // No gift screen in this scene: the reward is the player's all the same.
            GiftManager::Instance()->GiveGift(GiftManager::GiftReward(*kind, reward->quantity), ReasonLabel::SocialReward);
        }
    }
    // Clearing the reward before Destroy keeps another tap from granting it again, should one
    // arrive while the object still exists.
    reward.reset();
    engine::Object::Destroy(gameObject());
}
