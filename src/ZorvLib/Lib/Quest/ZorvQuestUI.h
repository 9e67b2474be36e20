#pragma once
// The daily quest's screen: one row per task, the reward with its icon and quantity, the collect button (dimmed
// while tasks remain, active once all are done, "Awarded" after the claim) and the countdown to the end of the
// quest day, after which it shows the new day's quest.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvUpdater.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Quest/ZorvQuest.h"
#include "ZorvLib/Lib/Quest/ZorvQuestTaskUI.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ZorvQuestUI : public Zorv::ZorvUpdater {
public:
    /// The reward button's tint while it cannot be pressed.
    static constexpr engine::Color DIMMED{0.75f, 0.75f, 0.7f, 1.0f};

    // Scene settings.
    std::vector<engine::Ref<ZorvQuestTaskUI>> taskList;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<ZorvText> rewardQuantity;
    engine::Ref<ZorvText> collectWinText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<ZorvText> footerText;

    /// Words before the countdown.
    std::string preFixFooter;

    /// The manager's active quest.
    static ZorvQuest& quest();
    /// Replaces a finished day's quest, then shows the quest's rows and reward.
    void Check();
    /// The reward button and the footer's words for the quest's state.
    void CheckQuest();
    /// Bound to the reward button.
    void ClaimReward();
    void DimRewardBtn(bool dim);
    void DeActiveAll();
    /// Logs when the screen has fewer rows than the quest has tasks.
    void EnsureTaskItems(int size);
    void ZorvUpdate() override;

protected:
    void OnEnable() override;
};
