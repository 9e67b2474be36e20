#pragma once
// The decorative animal crossing the sky during a level: one of the player's unlocked animals (the one that
// unlocks at this level first) flies a fixed loop, rests a moment at a point on screen, flies off, waits off
// screen and comes back, until the level ends. It obeys the player's animal setting.
//
// The loop is one path run in PATH_TIME seconds: the on-screen point half way, the off-screen point at its end.
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"
#include "Scripts/Theme/Animals.h"

class FlyingBird {
public:
    static constexpr float PATH_TIME = 8.0f;

    bool isTest = false;
    /// The animal views the scene holds (inactive ones included).
    std::vector<Animals> myAnimals;

    /// Each activation: picks among the unlocked animals, or switches off (setting off, nothing unlocked).
    void OnEnable(bool animalOn, int level);
    void InitializeBird(int level);
    void GameOver() { isGameOver = true; }
    void ScreenPoint();
    void OffScreenPoint();
    void PauseAnim(float delay);
    void PlayAnim(const std::string& name) { anim = name; }
    /// One frame: the path and the pending resume.
    void Step(float dt);

    bool active() const { return active_; }
    Animals bird() const { return bird_; }
    const std::vector<Animals>& unlockedAnims() const { return unlocked; }
    bool moving() const { return moving_; }
    /// Where on its loop the animal is, 0 to 1.
    float progress() const { return progress_; }
    const std::string& animation() const { return anim; }
    /// Seconds of figure time until something of it changes again by itself: 0 while it flies, infinity when
    /// nothing is pending (switched off, or gone after the level's end).
    float UntilChange() const;

private:
    FigureTimer timer;
    std::vector<Animals> unlocked;
    Animals bird_ = Animals::None;
    std::string anim = "Flying";
    float progress_ = 0.0f;
    bool moving_ = false;
    bool active_ = false;
    bool isGameOver = false;
};
