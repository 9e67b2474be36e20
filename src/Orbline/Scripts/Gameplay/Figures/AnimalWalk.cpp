/*
 * Runs the walks from one timer: OnEnable chooses the animal and schedules ShowAnimal, which
 * starts a walk and schedules the next. Step advances the timer before the progress, and during a
 * rest only the timer runs. The corner methods set moverShown_ according to direction, so the same
 * pair shows the walker at the start and hides it at the end.
 */
#include "Orbline/Scripts/Gameplay/Figures/AnimalWalk.h"

#include <algorithm>
#include <limits>

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scripts/UnlockManager.h"

void AnimalWalk::OnEnable(bool animalOn, int level) {
    timer.Clear();
    unlocked.clear();
    for (Animals a : myAnimals) {
        if (UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(a)) unlocked.push_back(a);
    }
    walking_ = false;
    show_ = false;
    moverShown_ = false;
    if (!animalOn || unlocked.empty()) {
        active_ = false;
        return;
    }
    active_ = true;
    const Animals own = UnlockManager::Instance()->ToUnlockAnimal(level, false);
    // The level's own animal wins if it is unlocked; otherwise an earlier choice is kept, and a
    // random one is drawn only when there is none.
    if (own != Animals::None && std::find(unlocked.begin(), unlocked.end(), own) != unlocked.end()) {
        animal_ = own;
    } else if (animal_ == Animals::None) {
        animal_ = unlocked[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(unlocked.size())))];
    }
    timer.After(isTest ? 1.0f : VisualRandom::Range(7.0f, 12.0f), [this] { ShowAnimal(); });
}

float AnimalWalk::AnimalRepeatRate() const {
    return isTest ? VisualRandom::Range(18.0f, 22.0f) : VisualRandom::Range(40.0f, 60.0f);
}

void AnimalWalk::ShowAnimal() {
    if (isGameOver) return;
    isStraight = VisualRandom::Range(0, 2) == 0;
    show_ = true;
    progress = 0.0f;
    walking_ = true;
    paused = false;
    rested = false;
    ++walks_;
    // The walk begins at its first corner.
    if (isStraight) {
        LeftCorner();
    } else {
        RightCorner();
    }
    // Counted from this walk's start. Even the shortest gap, 18 s, outlasts 9 s of walking plus
    // 1.5 s of rest.
    timer.After(AnimalRepeatRate(), [this] { ShowAnimal(); });
}

void AnimalWalk::PauseAnim(float delay) {
    paused = true;
    show_ = false;
    timer.After(delay, [this] {
        show_ = true;
        paused = false;
    });
}

float AnimalWalk::UntilChange() const {
    if (!active_) return std::numeric_limits<float>::infinity();
    return walking_ && !paused ? 0.0f : timer.UntilNext();
}

void AnimalWalk::Step(float dt) {
    if (!active_) return;
    timer.Step(dt);
    if (!walking_ || paused) return;
    progress += dt / WALK_TIME;
    // The rested flag limits the rest to one per walk, as progress stays above 0.5 afterwards.
    if (!rested && progress >= 0.5f) {
        rested = true;
        PauseAnim(REST_TIME);
    }
    if (progress >= 1.0f) {
        progress = 1.0f;
        walking_ = false;
        // The far corner hides the walker.
        if (isStraight) {
            RightCorner();
        } else {
            LeftCorner();
        }
    }
}
