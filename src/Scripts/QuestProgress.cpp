#include "Scripts/QuestProgress.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Figures/BubbleThemeItem.h"
#include "Orbline/Scripts/Gameplay/Figures/DragonItem.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "engine/core/GameObject.h"

namespace {

ZorvQuestManager* Quests() { return ZorvQuestManager::HasInstance() ? ZorvQuestManager::Instance() : nullptr; }

DragonTheme LevelDragon() {
    LevelFiguresView* view = engine::FindObjectOfType<LevelFiguresView>();
    if (view == nullptr || !view->bound()) return DragonTheme::None;
    const DragonItem* dragon = view->figures().manager().selectedDragon();
    return dragon != nullptr ? dragon->me : DragonTheme::None;
}

}  // namespace

void QuestProgress::Board(const BubbleBoard& board, const std::vector<BoardEvent>& events) {
    ZorvQuestManager* quests = Quests();
    if (quests == nullptr) return;
    for (const BoardEvent& e : events) {
        // Sent to the kill or the drop list: each destroyed bubble is reported once, by the colour it had.
        if ((e.kind == BoardEventKind::Popped || e.kind == BoardEventKind::Dropped) && e.bubble >= 0) {
            quests->BallBursed(board.bubble(e.bubble).ID);
        }
    }
}

void QuestProgress::Level(const GameplayEvent& e) {
    ZorvQuestManager* quests = Quests();
    if (quests == nullptr) return;
    switch (e.kind) {
    case GameplayEventKind::BirdFreed: quests->BabyBirdFreed(BubbleThemeItem::SelectedBird()); break;
    case GameplayEventKind::LevelWon: quests->LevelWon(e.value); break;
    case GameplayEventKind::LevelEnded:
        // x is set only for a won dragon level that is not a bonus level.
        if (e.flag && e.x == 1) quests->KilledDragon(LevelDragon());
        break;
    default: break;
    }
}
