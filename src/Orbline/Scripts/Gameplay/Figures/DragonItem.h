#pragma once
// The dragon boss of a dragon level: flies in when the level starts, flinches at every bird that hits it, laughs
// when the player loses, and on the final bird grows sad and hands the level over to its death (the controller's
// boss-death flag). On a witch level's second stage the witch comes back laughing.
#include <functional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Figures/FigurePose.h"
#include "Orbline/Scripts/Gameplay/Figures/FigureTimer.h"
#include "Orbline/Scripts/Gameplay/Figures/IGameplayAnim.h"
#include "Scripts/Theme/DragonTheme.h"

class DragonItem : public IGameplayAnim {
public:
    static constexpr float TOTAL_MOVE_TIME = 1.9f;
    static constexpr float ENTER_DELAY = 1.5f;
    static constexpr float HIT_DELAY = 0.45f;
    static constexpr float SAD_DELAY = 0.7f;

    DragonTheme me = DragonTheme::None;
    BoardVec2 startPosition{};
    BoardVec2 endPosition{};
    bool isHit = false;
    float hitTime = 0.0f;
    float hitDuration = 1.0f;
    float idleTimeScale = 1.0f;
    float hitTimeScale = 1.0f;
    float sadTimeScale = 1.0f;
    float happyTimeScale = 1.0f;
    /// Called just before "Sad" on the final bird: the level controller's SetBossDeathAnimationStart.
    std::function<void()> onBossDeathStart;

    /// `placed`: where the scene put the dragon (kept unless `startPosition` is set).
    DragonItem(DragonTheme theme, BoardVec2 placed, BoardVec2 start, BoardVec2 end);

    void Step(float dt);
    void PlayAnim(const std::string& name, bool loop, float timeScale);
    void PlayNormal();

    void GameStarting() override;
    void Throw() override {}
    void BirdLanded(bool final) override;
    void Normal() override;
    void Lose() override { GameOver(); }
    void GameOver() override;
    void Continue() override { Normal(); }
    void Win() override {}
    void WinOver() override {}

    bool visible() const { return visible_; }
    BoardVec2 position() const { return position_; }
    const std::vector<FigurePose>& poses() const { return poses_; }
    const FigurePose& current() const { return poses_.back(); }
    /// The sounds asked for, by clip name.
    const std::vector<std::string>& sounds() const { return sounds_; }
    float Now() const { return timer.Now(); }
    /// Seconds of game time before a Step could change anything (0: the next one does).
    float UntilChange() const { return moveLeft > 0.0f || isHit ? 0.0f : timer.UntilNext(); }

private:
    FigureTimer timer;
    std::vector<FigurePose> poses_{FigurePose{}};
    std::vector<std::string> sounds_;
    BoardVec2 position_{};
    float moveLeft = 0.0f;
    bool visible_ = false;
};
