/*
 * Fills the collect screen in one pass over the rewards: gems go to the coin group and other kinds
 * to the booster groups in list order. Once the groups are active, the layout spaces them. The
 * list is only read here; nothing is paid out.
 */
#include "Scripts/BonusLevel/CollectBonusRewardUI.h"

#include "Scripts/BonusLevel/ResolutionSpacing.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Without a SpriteLoader the pictures stay as they are, but the count is still set and the group
// still shown.
void Fill(CollectBonusRewardUI::Group& group, const GiftManager::GiftReward& reward) {
    SpriteLoader* sprites = SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr;
    if (sprites != nullptr) {
        if (group.baseImg) group.baseImg->SetSprite(sprites->GetBonusRewardIconBase(reward.type).name);
        if (group.itemImg) group.itemImg->SetSprite(sprites->GetBonusRewardIcon(reward.type).name);
    }
    if (group.countTxt) group.countTxt->SetText(std::to_string(reward.quantity));
    if (group.root) group.root->SetActive(true);
}

}  // namespace

void CollectBonusRewardUI::Show(const std::vector<GiftManager::GiftReward>& rewards) {
    gameObject()->SetActive(true);
    filledGroups = 0;
    size_t nextBooster = 0;
    for (const GiftManager::GiftReward& reward : rewards) {
        if (reward.quantity == 0) continue;
        if (reward.type == GiftManager::GiftType::GEMS) {
            Fill(coinGroup, reward);
        } else if (nextBooster < boosterGroups.size()) {
            // The index moves on only when a group is filled, so gems and zero quantities leave no
            // gap between boosters.
            Fill(boosterGroups[nextBooster++], reward);
        } else {
            ZorvLog::Warn("CollectBonusRewardUI: no group left to show " + reward.ToString());
            continue;
        }
        ++filledGroups;
    }
    // Must come last: the layout counts only active children, and Fill is what activates the
    // groups.
    if (layout) layout->Check();
}
