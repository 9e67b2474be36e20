/*
 * Fills the reward slots of a box from its tier data, first hiding what the previous tier showed.
 */
#include "EndlessTreasure/ET_Box_ChestUI.h"

#include <string>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace EndlessTreasure {

void ET_Box_ChestUI::Reset() {
    for (auto& slot : infoObjRewards) {
        if (slot) slot->SetActive(false);
    }
}

void ET_Box_ChestUI::SetData(const ET_Constants::TreasureBoxData& data) {
    Reset();
    for (size_t i = 0; i < data.Rewards.size(); ++i) {
        // The three lists run in parallel by index, so a slot counts only if all of them have it;
        // surplus rewards are not shown, and the error is logged once.
        if (i >= infoObjRewards.size() || i >= infoObjRewardsTxt.size() || i >= infoObjRewardsIcon.size()) {
            ZorvLog::Error("ET_Box_ChestUI: the box has fewer reward slots than its tier's " +
                           std::to_string(data.Rewards.size()) + " rewards");
            break;
        }
        const GiftManager::GiftReward& reward = data.Rewards[i];
        if (infoObjRewards[i]) infoObjRewards[i]->SetActive(true);
        if (infoObjRewardsTxt[i]) infoObjRewardsTxt[i]->Set(std::to_string(reward.quantity) + "x");
        if (infoObjRewardsIcon[i] && GiftManager::HasInstance()) {
            infoObjRewardsIcon[i]->SetSprite(GiftManager::Instance()->GetGiftIcon(reward.type).name);
        }
    }
    // Slots 0 and 1 are in the first row, so the third reward, index 2, is the first to need the
    // second.
    if (rows.size() > 1 && rows[1]) rows[1]->SetActive(data.Rewards.size() > 2);
}

}  // namespace EndlessTreasure
