/*
 * Offers the level-up as a shop item, with the product chosen by the player's spend level. The
 * choice is made in OnEnable, and OnSale limits the item to an active map level without a running
 * level-up.
 */
#include "Scripts/LevelUp/LevelUpShop.h"

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Scripts/Shop/BuyDialog.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"

namespace {

GameplayController* Rules() {
    return GameplayControllerComponent::HasInstance() ? GameplayControllerComponent::Instance()->rules() : nullptr;
}

}  // namespace

std::string LevelUpShop::ProductFor(int64_t spendLevel) {
    if (spendLevel == 0) return Zorv::ProductIds::LEVELUP_1;
    // The bound is exclusive: a spend level equal to HIGH_SPEND still gets LEVELUP_2.
    if (spendLevel > HIGH_SPEND) return Zorv::ProductIds::LEVELUP_5;
    return Zorv::ProductIds::LEVELUP_2;
}

bool LevelUpShop::OnSale() {
    const GameplayController* rules = Rules();
    return rules != nullptr && GlobalData::IsValidLevel() && rules->IsGameActive() && !MapHandOver::UsingLevelUp;
}

void LevelUpShop::OnEnable() {
    Zorv::ZorvButtonInteractable::OnEnable();
    // Chosen again at each enable, so a changed spend level shows the next time the item appears.
    SetBillingId(ProductFor(BuyDialog::SpendLevel()));
}

void LevelUpShop::OnDisable() { Zorv::ZorvButtonInteractable::OnDisable(); }

void LevelUpShop::OnClick() {
    // As the level's own offer does at its tap: the shots the level-up keeps are the ones left now.
    if (GameplayController* rules = Rules(); rules != nullptr && OnSale()) rules->RefreshLevelUpMinBalls();
    // The base click runs in every case; only the refresh above depends on OnSale.
    InAppItem::OnClick();
}
