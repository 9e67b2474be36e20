#include "tester/TesterTool/TesterRunningLevel.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "engine/core/Log.h"

GameplayController* TesterRunningLevel::Current() {
    if (!GameplayControllerComponent::HasInstance()) return nullptr;
    GameplayController* rules = GameplayControllerComponent::Instance()->rules();
    return rules != nullptr && rules->IsGameActive() ? rules : nullptr;
}

bool TesterRunningLevel::FinishLevel() {
    GameplayController* rules = Current();
    if (rules == nullptr) return false;
    engine::Log::Info("Tester: finishing level " + std::to_string(rules->level()));
    rules->CurrentSquirrel = FINISH_BIRDS;
    rules->board().DropEveryThing();
    return true;
}

bool TesterRunningLevel::AddBalls(int count) {
    GameplayController* rules = Current();
    if (rules == nullptr) return false;
    // A negative count of shots would show on the counter and confuse the end of the level; none is the floor.
    rules->AddMoreBall(std::max(count, -rules->RemainBubbleShoot));
    return true;
}
