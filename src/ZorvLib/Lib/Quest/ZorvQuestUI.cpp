/*
 * Fills the quest screen from the manager's active quest and keeps it current. Enabling the screen
 * hides the rows and runs Check(), which obtains a quest, fills the rows and ends in CheckQuest()
 * for the button, the labels and the reward. ZorvUpdate() writes the countdown and runs Check()
 * again once the time is up. A claim marks the quest, gives the gift and refreshes through
 * CheckQuest().
 */
#include "ZorvLib/Lib/Quest/ZorvQuestUI.h"

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "engine/core/GameObject.h"

using Row = Localization::rowIds;

ZorvQuest& ZorvQuestUI::quest() { return ZorvQuestManager::Instance()->ActiveQuest(); }

void ZorvQuestUI::OnEnable() {
    ZorvUpdater::OnEnable();
    // Check() hides no rows, so with 4 rows and 3 tasks it is this call that keeps the fourth
    // hidden.
    DeActiveAll();
    DimRewardBtn(false);
    Check();
}

void ZorvQuestUI::Check() {
    ZorvQuestManager* manager = ZorvQuestManager::Instance();
    if (manager == nullptr) return;
    // IsActive() is asked only once a quest exists; HasQuest() is asked again below because
    // Initialize() may leave none.
    if (!manager->HasQuest() || !manager->activeQuest->IsActive()) manager->Initialize();
    if (!manager->HasQuest()) return;
    const ZorvQuest& shown = *manager->activeQuest;
    const int tasks = static_cast<int>(shown.tasks.size());
    EnsureTaskItems(tasks);
    for (int i = 0; i < tasks && i < static_cast<int>(taskList.size()); ++i) {
        if (taskList[static_cast<size_t>(i)]) taskList[static_cast<size_t>(i)]->Initialize(shown.tasks[static_cast<size_t>(i)]);
    }
    CheckQuest();
}

void ZorvQuestUI::EnsureTaskItems(int size) {
    // Only logs and adds no rows: with 3 rows and 5 tasks, Check() fills the 3 rows with the first
    // 3 tasks.
    if (static_cast<int>(taskList.size()) < size) {
        ZorvLog::Error("Quest have more than planned [" + std::to_string(taskList.size()) + "] items :" +
                       std::to_string(size));
    }
}

void ZorvQuestUI::CheckQuest() {
    const ZorvQuest& shown = quest();
    preFixFooter = TextStrings::Get(Row::ID_NEXT_IN);
    bool taps = false;
    Row label = Row::ID_WIN;
    // Tested before completion, since an awarded quest can have its tasks done too and would be
    // offered for collection again.
    if (shown.IsAwarded) {
        label = Row::ID_AWARDED;
    } else if (shown.IsCompleted()) {
        taps = true;
        label = Row::ID_COLLECT;
    } else {
        preFixFooter = TextStrings::Get(Row::ID_ENDING_IN);
    }
    if (rewardButton) rewardButton->SetInteractable(taps);
    DimRewardBtn(!taps);
    if (collectWinText) collectWinText->Set(TextStrings::Get(label));
    // The table's words already end in a blank in some languages; one is enough before the countdown.
    if (preFixFooter.empty() || preFixFooter.back() != ' ') preFixFooter += ' ';
    if (rewardIcon) {
        const SpriteHandle icon = GiftManager::Instance()->GetGiftIcon(shown.reward.type);
        if (icon.IsSet()) rewardIcon->SetSprite(icon.name);
    }
    // A quantity of 1 shows no number; 3 shows "3".
    if (rewardQuantity) rewardQuantity->Set(shown.reward.quantity < 2 ? "" : std::to_string(shown.reward.quantity));
}

void ZorvQuestUI::DimRewardBtn(bool dim) {
    if (!rewardButton) return;
    if (auto* image = rewardButton->GetComponent<engine::Image>()) image->SetColor(dim ? DIMMED : engine::Color::white());
}

void ZorvQuestUI::DeActiveAll() {
    for (const engine::Ref<ZorvQuestTaskUI>& row : taskList) {
        if (row) row->gameObject()->SetActive(false);
    }
}

void ZorvQuestUI::ClaimReward() {
    ZorvQuest& claimed = quest();
    // A repeated tap, or one before completion, ends here without a gift.
    if (claimed.IsAwarded || !claimed.IsCompleted()) return;
    if (rewardButton) rewardButton->SetInteractable(false);
    DimRewardBtn(true);
    // Stored at the claim, so that a kill before the next save never lets the reward be claimed again.
    ZorvQuestManager::Instance()->MarkAwarded();
    GiftManager::Instance()->GiveGift(claimed.reward, ReasonLabel::QuestGift);
    CheckQuest();
}

void ZorvQuestUI::ZorvUpdate() {
    if (!footerText) return;
    const Zorv::TimeSpan remaining = quest().GetTimeRemaining();
    if (remaining.TotalSeconds() > 0.0) {
        footerText->Set(preFixFooter + ZorvExtensions::ToZorvString(remaining));
        return;
    }
    // Stands until the next update, because Check() renews the footer's words but does not write
    // the footer.
    footerText->Set("...");
    Check();
}
