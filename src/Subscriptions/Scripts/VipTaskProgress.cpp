/*
 * Passes board and level events on to the subscription manager, which is looked up again on each
 * call and may not exist yet. Bubbles are reported one by one and only under an active weekly
 * subscription; level events go through without that check.
 */
#include "Subscriptions/Scripts/VipTaskProgress.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"

namespace Subscriptions {

namespace {
SubscriptionManager* Vip() { return SubscriptionManager::HasInstance() ? SubscriptionManager::Instance() : nullptr; }
}  // namespace

void VipTaskProgress::Board(const BubbleBoard& board, const std::vector<BoardEvent>& events) {
    SubscriptionManager* vip = Vip();
    if (vip == nullptr || !vip->IsWeeklySubscriptionActive()) return;
    for (const BoardEvent& e : events) {
        // A negative index has to be filtered out before it reaches the board lookup.
        if ((e.kind == BoardEventKind::Popped || e.kind == BoardEventKind::Dropped) && e.bubble >= 0) {
            vip->OnBubbleBursed(board.bubble(e.bubble).ID);
        }
    }
}

void VipTaskProgress::Level(const GameplayEvent& e) {
    SubscriptionManager* vip = Vip();
    if (vip == nullptr) return;
    switch (e.kind) {
    case GameplayEventKind::LevelWon: vip->OnLevelWon(e.value); break;
    case GameplayEventKind::LoseMenuOpened: vip->OnLevelFail(); break;
    default: break;
    }
}

}  // namespace Subscriptions
