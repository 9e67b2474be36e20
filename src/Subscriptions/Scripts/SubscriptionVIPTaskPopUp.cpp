/*
 * Builds a row per ladder task from the manager's current index and pays the current task's gift
 * on collect. Show takes a snapshot of the index and the completion state, and CollectReward works
 * from that snapshot while the manager moves on to the next task. Pass expiry and ladder
 * completion only set a flag; the popup closes itself on that flag once the gift has been given.
 */
#include "Subscriptions/Scripts/SubscriptionVIPTaskPopUp.h"

#include <string>

#include "Scripts/GiftManager.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionVIPTaskUI.h"
#include "Subscriptions/Scripts/VIPChallenges.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Subscriptions {

namespace {
constexpr const char* ROW_PREFAB = "PopUps/SubscriptionVIPTaskRow";
const engine::Color GREY{0.55f, 0.55f, 0.55f, 1.0f};
constexpr float ROW_STEP = 100.0f;
}  // namespace

void SubscriptionVIPTaskPopUp::GreyCollect(bool grey) {
    if (collectBtnBg) collectBtnBg->SetColor(grey ? GREY : engine::Color::white());
}

void SubscriptionVIPTaskPopUp::Show() {
    ShowPanel();
    // Both events end in AutoClosePopUp, which sets allTasksCompleted and closes nothing by
    // itself, so that flag also stands for an expired pass.
    SubscriptionManager::OnSubscriptionExpired.Add(this, [this] { AutoClosePopUp(); });
    SubscriptionManager::OnVIPTaskCompleted.Add(this, [this] { AutoClosePopUp(); });
    const SubscriptionManager& vip = *SubscriptionManager::Instance();
    currentTaskId = vip.ActiveVIPTaskIndex();
    readyToCollectReward = vip.ActiveVIPTaskCompleted();
    for (int i = 0; i < VIPChallenges::TaskCount(); ++i) {
        engine::GameObject* row = engine::Resources::Instantiate(ROW_PREFAB, tasksScrollParent.get());
        // If one row can't be built the rest are skipped, leaving tasksUI shorter than the ladder.
        if (row == nullptr) break;
        row->SetActive(true);
        // Top down, one row under the other.
        if (auto* rect = engine::RectTransform::Of(row)) rect->SetAnchoredPosition({0.0f, -ROW_STEP * static_cast<float>(i)});
        auto* ui = row->GetComponent<SubscriptionVIPTaskUI>();
        // Added even when the component is null, so that a position in tasksUI stays equal to the
        // task id.
        tasksUI.emplace_back(ui);
        // With currentTaskId 2, rows 0 and 1 are completed, row 2 is active and rows 3 onward are
        // still ahead.
        if (ui) ui->SetData(i, i == currentTaskId, i < currentTaskId);
    }
    if (rewardIcon) rewardIcon->SetSprite(VIPChallenges::GetRewardIcon(currentTaskId));
    if (rewardQuantity) rewardQuantity->Set(std::to_string(VIPChallenges::GetRewardQuantity(currentTaskId)));
    GreyCollect(!readyToCollectReward);
}

void SubscriptionVIPTaskPopUp::CollectReward() {
    if (!readyToCollectReward) {
        if (ZorvToast::HasInstance()) {
            ZorvToast::Instance()->ShowZorv(TextStrings::Get(Localization::rowIds::ID_COMPLETE_CHALLENGE_TO_COLLECT),
                                            TOAST_SECONDS);
        }
        return;
    }
    // Cleared before the gift is given, so a second tap gets the toast and not a second reward.
    readyToCollectReward = false;
    const int task = currentTaskId;
    engine::Ref<SubscriptionVIPTaskPopUp> self(this);
    // Indexed without a range check: readyToCollectReward must only be true while currentTaskId is
    // inside the ladder.
    GiftManager::GiftReward gift = VIPChallenges::Tasks()[static_cast<size_t>(task)].gift;
    // The gift is rebuilt with the same type and quantity but the SubscriptionFreeRewards reason,
    // in place of the reason stored in the task.
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(gift.type, gift.quantity, ReasonLabel::SubscriptionFreeRewards),
                                      ReasonLabel::SubscriptionFreeRewards, std::nullopt, [self] {
                                          // The callback holds a Ref and tests it first, so it
                                          // does nothing once that Ref is empty.
                                          if (!self) return;
                                          self->GreyCollect(true);
                                          if (self->allTasksCompleted) self->ClosePopUp();
                                      });
    SubscriptionManager::Instance()->StartNewTask();
    // The row may be absent if building stopped early, or null if its prefab had no component.
    if (task >= 0 && static_cast<size_t>(task) < tasksUI.size() && tasksUI[static_cast<size_t>(task)]) {
        tasksUI[static_cast<size_t>(task)]->RefreshUIForCompletedTask();
    }
}

void SubscriptionVIPTaskPopUp::ClosePopUp() {
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
    SubscriptionManager::OnVIPTaskCompleted.Remove(this);
    ClosePanel();
}

// Repeats the removal in ClosePopUp for a popup destroyed without passing through it.
void SubscriptionVIPTaskPopUp::OnDestroy() {
    SubscriptionManager::OnSubscriptionExpired.Remove(this);
    SubscriptionManager::OnVIPTaskCompleted.Remove(this);
}

}  // namespace Subscriptions
