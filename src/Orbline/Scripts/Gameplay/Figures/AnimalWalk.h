#pragma once
// Now and then one of the player's unlocked animals walks across the bottom of the game screen and back out,
// as decoration: a first walk 7 to 12 s into the level, then one every 40 to 60 s, in a random direction, with a
// rest half way. No walk starts after the level's end; the player's animal setting switches it off.
//
// The walk is one path run in WALK_TIME seconds from the left corner to the right one (reversed: right to left).
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"
#include "Scripts/Theme/Animals.h"

class AnimalWalk {
public:
    static constexpr float WALK_TIME = 9.0f;
    static constexpr float REST_TIME = 1.5f;

    bool isTest = false;
    std::vector<Animals> myAnimals;

    void OnEnable(bool animalOn, int level);
    void GameOver() { isGameOver = true; }
    void ShowAnimal();
    void LeftCorner() { moverShown_ = isStraight; }
    void RightCorner() { moverShown_ = !isStraight; }
    void PauseAnim(float delay);
    float AnimalRepeatRate() const;
    void Step(float dt);

    bool active() const { return active_; }
    Animals animal() const { return animal_; }
    /// The walking animation's switch ("Show").
    bool show() const { return show_; }
    bool moverShown() const { return moverShown_; }
    bool walking() const { return walking_; }
    bool straight() const { return isStraight; }
    /// Where the walker stands, 0 (left corner) to 1 (right corner).
    float position() const { return isStraight ? progress : 1.0f - progress; }
    int walks() const { return walks_; }
    /// Seconds of figure time until something of it changes again by itself: 0 while it walks, infinity when
    /// nothing is pending.
    float UntilChange() const;

private:
    FigureTimer timer;
    std::vector<Animals> unlocked;
    Animals animal_ = Animals::None;
    float progress = 0.0f;
    bool isStraight = true;
    bool isGameOver = false;
    bool active_ = false;
    bool walking_ = false;
    bool paused = false;
    bool rested = false;
    bool show_ = false;
    bool moverShown_ = false;
    int walks_ = 0;
};
