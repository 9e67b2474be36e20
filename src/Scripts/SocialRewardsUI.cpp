/*
 * Opens the free-rewards panel and stacks what is in it. Show first has each button set its reward
 * and decide whether it is visible, then Arrange closes the gaps left by hidden ones, and only
 * then does the panel appear. RewardUser adds one collect card below those still active.
 */
#include "Scripts/SocialRewardsUI.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"

void SocialRewardsUI::Awake() {
    ZorvSingletonSafe<SocialRewardsUI>::Awake();
    if (myTweener) myTweener->gameObject()->SetActive(false);
    socialButtons.clear();
    // The true includes inactive buttons, which is needed as the panel has just been switched off.
    for (SocialRewardActionButton* button : gameObject()->GetComponentsInChildren<SocialRewardActionButton>(true)) {
        socialButtons.emplace_back(button);
    }
}

// A type other than LIFE or GOLD leaves the buttons with the rewards they had.
void SocialRewardsUI::Show(RewardType type) {
    for (const engine::Ref<SocialRewardActionButton>& button : socialButtons) {
        if (!button) continue;
        if (type == RewardType::LIFE) button->InitLife();
        else if (type == RewardType::GOLD) button->InitGems();
    }
    Arrange();
    if (myTweener) {
        myTweener->gameObject()->SetActive(true);
        myTweener->Show();
    }
}

// Runs only from Show, so a row hidden by a tap leaves its gap until the next showing. It tests
// activeSelf because the panel around the rows may still be off. With a top of -330, a pitch of
// 175 and two shown rows, these stand at -330 and -505, y ends at -680, and the cards go to -680 +
// 87.5 - 40 = -632.5.
void SocialRewardsUI::Arrange() {
    float y = rowTop;
    for (const engine::Ref<SocialRewardActionButton>& button : socialButtons) {
        if (!button || !button->gameObject()->activeSelf()) continue;
        engine::RectTransform* rect = engine::RectTransform::Of(button.get());
        if (rect == nullptr) continue;
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        y -= rowPitch;
    }
    if (engine::RectTransform* cards = parent ? engine::RectTransform::Of(parent.get()) : nullptr) {
        cards->SetAnchoredPosition({cards->anchoredPosition().x, y + rowPitch / 2.0f - cardsGap});
    }
}

void SocialRewardsUI::RewardUser(const std::optional<Reward>& reward) {
    if (!reward || !parent) return;
    int shown = 0;
    // Counted before the new card is made, so it is not counted itself: with two active cards the
    // next one goes to -340.
    for (int i = 0; i < parent->childCount(); ++i) shown += parent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    engine::GameObject* card = engine::Resources::Instantiate(rewarderTemplate, parent.get());
    if (card == nullptr) {
        ZorvLog::Error("SocialRewardsUI: the card \"" + rewarderTemplate + "\" cannot be made");
        return;
    }
    if (auto* rect = engine::RectTransform::Of(card)) {
        rect->SetAnchoredPosition({0.0f, -CARD_PITCH * static_cast<float>(shown)});
    }
    if (auto* collect = card->GetComponent<CollectReward>()) collect->Show(*reward);
}

void SocialRewardsUI::Close() {
    if (myTweener) myTweener->Close(nullptr);
}
