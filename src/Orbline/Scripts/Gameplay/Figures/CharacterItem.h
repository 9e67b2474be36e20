#pragma once
// The themed character beside the launcher: walks in when the level starts, throws with every shot (nervously
// when the reporter says the level is tense), cheers on a win, begs on a defeat and dies when the player gives up.
// The body and the throwing hand are two skeletal animations; the hand plays the body's animation when it has
// one, else "Normal".
#include <set>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Figures/FigurePose.h"
#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"
#include "Orbline/Scripts/Gameplay/Figures/IGameplayAnim.h"
#include "Scripts/Theme/CharacterTheme.h"

class GameplayAnimReporter;
class GameplayController;

class CharacterItem : public IGameplayAnim {
public:
    static constexpr float TOTAL_MOVE_TIME = 1.9f;
    static constexpr const char* handDefaultAnim = "Normal";

    CharacterTheme me = CharacterTheme::None;
    bool moveMe = false;
    BoardVec2 startPosition{};
    BoardVec2 endPosition{};
    float throwTime = 0.0f;
    float throwDuration = 1.5f;
    bool isThrow = false;
    bool playNormalTensed = false;
    std::set<std::string> handAnimations{"NormalTense", "Throw", "ThrowTense"};

    /// `reporter` answers the tension; `gameplay` the shots left and the bonus clock (both may be null).
    CharacterItem(CharacterTheme theme, const GameplayAnimReporter* reporter, const GameplayController* gameplay);

    /// One frame: the delayed calls, the walk-in and the throw watch.
    void Step(float dt);
    void PlayAnim(const std::string& name, float timeScale, bool loop);
    void PlayNormal() { Normal(); }

    void GameStarting() override;
    void Throw() override;
    void BirdLanded(bool) override {}
    void Normal() override;
    void Lose() override;
    void GameOver() override;
    void Continue() override;
    void Win() override;
    void WinOver() override {}

    bool visible() const { return visible_; }
    bool handVisible() const { return handVisible_; }
    BoardVec2 position() const { return position_; }
    /// Every pose the body took, in order; the hand's, likewise.
    const std::vector<FigurePose>& poses() const { return bodyPoses; }
    const std::vector<FigurePose>& handPoses() const { return handPoses_; }
    const FigurePose& current() const { return bodyPoses.back(); }
    float Now() const { return timer.Now(); }
    /// Seconds of game time before a Step could change anything (0: the next one does; infinity: none will
    /// until told).
    float UntilChange() const;

private:
    const GameplayAnimReporter* reporter;
    const GameplayController* gameplay;
    FigureTimer timer;
    std::vector<FigurePose> bodyPoses{FigurePose{}};
    std::vector<FigurePose> handPoses_;
    BoardVec2 position_{};
    BoardVec2 walkFrom{};
    float walkLeft = 0.0f;
    bool visible_ = false;
    bool handVisible_ = true;
};
