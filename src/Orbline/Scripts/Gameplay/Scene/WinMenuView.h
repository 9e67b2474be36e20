#pragma once
// The win menu (WinMenu): "Level Completed", the stars earned flying one by one into their places, the score and
// the best score, the piggy-bank line, the next-level and home buttons, and the life given back flying to the
// lives counter. The rules open it and fly the stars; its buttons call GameSceneController.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MovingQueue;
class PlaneTweener;

class WinMenuView : public engine::Component {
public:
    /// Where a flying star starts, above its place, and how wide its arc swings (per star: 300 x i - 300).
    static constexpr float STAR_START_Y = 520.0f;
    static constexpr float STAR_FLIGHT = 0.5f;
    static constexpr float STAR_ARC = 300.0f;

    engine::Ref<PlaneTweener> tweener;
    /// The three stars (StarDisplay), each a child of its place and carrying a MovingQueue.
    std::array<engine::Ref<MovingQueue>, 3> StarDisplay;
    engine::Ref<engine::Text> txtWinScore;
    engine::Ref<engine::Text> txtWinHighScore;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::GameObject> lifeIcon;

    /// Opens the menu for `stars` stars, the level's score and its best score.
    void Open(int stars, int score, int highScore);
    /// Star `index` (0 .. 2) flies into its place.
    void FlyStar(int index);
    /// The life given back flies off; `done` when it has arrived.
    void LifeFlight(std::function<void()> done);

    int starsEarned() const { return stars_; }
    /// Stars that have flown into their places.
    int starsShown() const { return starsShown_; }

protected:
    void Awake() override;

private:
    int stars_ = 0;
    int starsShown_ = 0;
};
