/*
 * Moves the decorative animal round its loop as a progress value and alternates flight with timed
 * rests. OnEnable picks the animal and starts it, then Step advances the path and calls the point
 * handlers, which stop the motion and leave a timer call to resume it. After the level's end the
 * animal flies on to its next exit and is switched off there.
 */
#include "Orbline/Scripts/Gameplay/Figures/FlyingBird.h"

#include <algorithm>
#include <limits>

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scripts/UnlockManager.h"

void FlyingBird::OnEnable(bool animalOn, int level) {
    unlocked.clear();
    for (Animals a : myAnimals) {
        if (UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(a)) unlocked.push_back(a);
    }
    if (!animalOn || unlocked.empty()) {
        active_ = false;
        moving_ = false;
        timer.Clear();
        return;
    }
    active_ = true;
    InitializeBird(level);
    anim = "Flying";
    moving_ = true;
}

void FlyingBird::InitializeBird(int level) {
    const Animals own = UnlockManager::HasInstance() ? UnlockManager::Instance()->ToUnlockAnimal(level, false)
                                                     : Animals::None;
    // The level's own animal replaces the current one only if it is in the unlocked list.
    // Otherwise an animal from an earlier activation stays, and a random one is drawn only when
    // there is none yet.
    if (own != Animals::None && std::find(unlocked.begin(), unlocked.end(), own) != unlocked.end()) bird_ = own;
    if (bird_ == Animals::None && !unlocked.empty())
        bird_ = unlocked[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(unlocked.size())))];
}

void FlyingBird::PauseAnim(float delay) {
    moving_ = false;
    PlayAnim("Idle");
    timer.After(delay, [this] {
        PlayAnim("Flying");
        moving_ = true;
    });
}

void FlyingBird::ScreenPoint() { PauseAnim(VisualRandom::Range(1.0f, 4.0f)); }

void FlyingBird::OffScreenPoint() {
    if (isGameOver) {
        // Gone at the first exit after the level's end; a pending resume must not bring it back.
        active_ = false;
        timer.Clear();
        moving_ = false;
        return;
    }
    PauseAnim(isTest ? 5.0f : VisualRandom::Range(15.0f, 25.0f));
}

float FlyingBird::UntilChange() const {
    if (!active_) return std::numeric_limits<float>::infinity();
    return moving_ ? 0.0f : timer.UntilNext();
}

void FlyingBird::Step(float dt) {
    if (!active_) return;
    // The timer goes first, so an animal whose rest ends now flies on in this same frame.
    timer.Step(dt);
    if (!moving_) return;
    const float before = progress_;
    progress_ += dt / PATH_TIME;
    // Pinning progress to exactly 0.5 makes the next step start with before = 0.5, so the rest
    // happens once per loop.
    if (before < 0.5f && progress_ >= 0.5f) {
        progress_ = 0.5f;
        ScreenPoint();
    } else if (progress_ >= 1.0f) {
        progress_ = 0.0f;
        OffScreenPoint();
    }
}
