/*
 * Passes the controller's events on to the animation reporter, makes a new dragon pick when the
 * second attack starts, and advances the picked figures and the freed birds. Bind has to come
 * first: until it has made the manager, Step does nothing, a spawn gives null and UntilChange
 * answers infinity. The boss death crosses twice: the controller asks through the hook, and the
 * dragon's callback reports the start back to the controller.
 */
#include "Orbline/Scripts/Gameplay/Figures/LevelFigures.h"

#include <algorithm>
#include <limits>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

void LevelFigures::FillHooks(GameplayHooks& hooks) {
    // The controller asks for the death when the final bird is counted; the dragon starts it after its last hit.
    hooks.dragonDeath = [this] { AskDragonDeath(); };
}

bool LevelFigures::AskDragonDeath() {
    // Set even when there is no dragon, so deathAsked() tells that the question came, not how it
    // was answered.
    deathAsked_ = true;
    return manager_ && manager_->selectedDragon() != nullptr;
}

// The callback sits on the dragon item itself, so this must follow every PickDragon, and it needs
// manager_ to exist.
void LevelFigures::WireDragon() {
    if (DragonItem* dragon = manager_->selectedDragon()) {
        dragon->onBossDeathStart = [this] {
            if (gameplay != nullptr) gameplay->SetBossDeathAnimationStart();
        };
    }
}

void LevelFigures::Bind(GameplayController& controller, DragonPlacement placement, BirdPlacement birds,
                        BabyBirdTheme presetLook) {
    gameplay = &controller;
    reporter_.SetController(&controller);
    manager_ = std::make_unique<LevelCharacterManager>(reporter_, &controller, std::move(placement), std::move(birds));
    manager_->babyBirdTemplate.landingDelay = GameplayController::BIRD_LANDING_DELAY;
    // The preset must be in place before PickAll, which would otherwise draw a look of its own.
    manager_->PresetBabyBird(presetLook);
    manager_->PickAll();
    WireDragon();
}

void LevelFigures::Consume(const std::vector<GameplayEvent>& events) {
    for (const GameplayEvent& e : events) Consume(e);
}

void LevelFigures::Consume(const GameplayEvent& e) {
    if (e.kind == GameplayEventKind::BirdLanded) {
        // The landing of a freed bird is the bird's report; the reporter decides which one is final.
        reporter_.BirdLanded();
        return;
    }
    if (e.kind == GameplayEventKind::SecondAttackStarted && manager_) {
        reporter_.ResetBirdLanded();
        manager_->PickDragon();
        // The new dragon carries no callback yet; without this its death would never be reported
        // to the controller.
        WireDragon();
        return;
    }
    if (e.kind != GameplayEventKind::Anim) return;
    switch (static_cast<GameplayAnim>(e.value)) {
        case GameplayAnim::GameStarting: reporter_.GameStarting(); break;
        case GameplayAnim::Throw: reporter_.Throw(); break;
        case GameplayAnim::BirdLanded: break;  // counted from the landing itself above
        case GameplayAnim::Normal: reporter_.Normal(); break;
        case GameplayAnim::Lose: reporter_.Lose(); break;
        case GameplayAnim::GameOver: reporter_.GameOver(); break;
        case GameplayAnim::Continue: reporter_.Continue(); break;
        case GameplayAnim::Win: reporter_.Win(); break;
        case GameplayAnim::WinOver: reporter_.WinOver(); break;
    }
}

BabyBirdController* LevelFigures::SpawnBabyBirdAt(BoardVec2 pos, BoardVec2 pathOffset) {
    return manager_ ? manager_->SpawnBabyBirdAt(pos, pathOffset) : nullptr;
}

float LevelFigures::UntilChange() const {
    if (!manager_) return std::numeric_limits<float>::infinity();
    // One bird in flight settles the answer as 0. Otherwise the sooner figure counts: a character
    // due in 2 s and a dragon due in 0.5 s give 0.5.
    for (const auto& bird : manager_->birds()) {
        if (bird->active() && !bird->destroyed()) return 0.0f;
    }
    float until = std::numeric_limits<float>::infinity();
    if (const CharacterItem* c = manager_->selectedCharacter()) until = std::min(until, c->UntilChange());
    if (const DragonItem* d = manager_->selectedDragon()) until = std::min(until, d->UntilChange());
    return until;
}

void LevelFigures::Step(float dt, float realDt) {
    if (!manager_) return;
    manager_->StepBirds(dt, realDt);
    if (CharacterItem* c = manager_->selectedCharacter()) c->Step(dt);
    if (DragonItem* d = manager_->selectedDragon()) d->Step(dt);
}
