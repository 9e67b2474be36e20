/*
 * Turns level events into poses and moves the character in game time. The event methods add poses
 * through PlayAnim, and Step later finishes what they began: it runs the delayed calls, carries
 * the walk-in and returns a finished throw to the normal pose. Win and Lose drop the throw watch
 * so that it cannot replace their pose.
 */
#include "Orbline/Scripts/Gameplay/Figures/CharacterItem.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"
#include "Scripts/BonusLevelManager.h"

CharacterItem::CharacterItem(CharacterTheme theme, const GameplayAnimReporter* reporter,
                             const GameplayController* gameplay)
    : me(theme), reporter(reporter), gameplay(gameplay) {}

void CharacterItem::Step(float dt) {
    timer.Step(dt);
    if (walkLeft > 0.0f) {
        walkLeft = std::max(walkLeft - dt, 0.0f);
        // Share of the walk done: with 0.95 of the 1.9 seconds left, t is 0.5 and the character is
        // halfway. The clamp above makes the last step land on t = 1.
        const float t = 1.0f - walkLeft / TOTAL_MOVE_TIME;
        position_ = {walkFrom.x + (endPosition.x - walkFrom.x) * t, walkFrom.y + (endPosition.y - walkFrom.y) * t};
    }
    if (isThrow && (gameplay == nullptr || gameplay->RemainBubbleShoot > -2)) {
        if (throwTime < throwDuration) throwTime += dt;
        if (throwTime > throwDuration) {
            PlayNormal();
            isThrow = false;
        }
    } else if (!isThrow && !playNormalTensed && gameplay != nullptr && BonusLevelManager::IsBonusLevelActive &&
               gameplay->CriticalTime()) {
        PlayNormal();
        // Set so that the looping pose is started once, not again on every critical frame.
        playNormalTensed = true;
    }
}

float CharacterItem::UntilChange() const {
    // A walk or a throw moves every frame; the bonus clock's tension is looked at every frame.
    if (walkLeft > 0.0f || isThrow || BonusLevelManager::IsBonusLevelActive) return 0.0f;
    return timer.UntilNext();
}

void CharacterItem::PlayAnim(const std::string& name, float timeScale, bool loop) {
    bodyPoses.push_back({name, loop, timeScale, timer.Now()});
    if (handVisible_) {
        // "Walk" is not in the default set, so the hand then plays "Normal", at the body's speed
        // and loop.
        const std::string hand = handAnimations.count(name) != 0 ? name : std::string(handDefaultAnim);
        handPoses_.push_back({hand, loop, timeScale, timer.Now()});
    }
}

void CharacterItem::GameStarting() {
    if (MapHandOver::IsSecondWitchAttack) {
        // The second stage replays the start in the same scene: the character is already in place.
        position_ = endPosition;
        // Ends a walk still under way; Step would otherwise overwrite the position just set.
        walkLeft = 0.0f;
        PlayNormal();
        return;
    }
    visible_ = true;
    PlayAnim("Walk", 0.8f, true);
    if (moveMe) {
        position_ = walkFrom = startPosition;
        walkLeft = TOTAL_MOVE_TIME;
    }
    timer.After(TOTAL_MOVE_TIME, [this] { PlayNormal(); });
}

void CharacterItem::Throw() {
    const bool tense = reporter != nullptr && reporter->IsTension();
    PlayAnim(tense ? "ThrowTense" : "Throw", 1.5f, false);
    // A throw during a throw starts the watch again from zero.
    throwTime = 0.0f;
    isThrow = true;
}

void CharacterItem::Normal() {
    const bool tense = reporter != nullptr && reporter->IsTension();
    PlayAnim(tense ? "NormalTense" : "Normal", 0.25f, true);
}

void CharacterItem::Win() {
    isThrow = false;
    handVisible_ = false;
    PlayAnim("Win", 0.7f, true);
}

void CharacterItem::Lose() {
    isThrow = false;
    handVisible_ = false;
    PlayAnim("Continue", 0.8f, true);
}

void CharacterItem::Continue() {
    // Shown before the pose is played, since PlayAnim gives a hidden hand none.
    handVisible_ = true;
    PlayNormal();
}

void CharacterItem::GameOver() {
    timer.After(1.0f, [this] { PlayAnim("Death", 0.4f, false); });
}
