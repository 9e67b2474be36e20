#pragma once
// One per game scene: the level controller, the freed birds and the purchase flow report the level's animation
// events here, and the reporter passes each one on to every registered figure in registration order. It also
// answers whether the level is tense (few shots left), which picks the character's nervous poses.
//
// A listener that throws loses only its own call: the others still hear the event, and the error is logged.
// "final" is given once per attack, to the first landing that reaches the required count: several effects can
// free birds in one pass, so the count may jump past the requirement and an exact test could miss it.
#include <functional>
#include <string_view>
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/IGameplayAnim.h"

class GameplayController;

class GameplayAnimReporter {
public:
    /// Tension begins at this many shots left.
    static constexpr int TENSION_SHOTS = 7;

    /// The level controller whose shots, birds and clock the reporter reads (may be null: never tense, and no bird
    /// is final).
    void SetController(const GameplayController* controller) { gameplay = controller; }
    /// Shows the level's chosen character and dragon before GameStarting reaches the listeners.
    void SetFigureActivator(std::function<void()> activator) { activateFigures = std::move(activator); }

    /// Appends the listener unless it is already registered.
    void Add(IGameplayAnim* toAdd);
    /// Removes the listener when it is registered.
    void Remove(IGameplayAnim* toRemove);
    bool Contains(const IGameplayAnim* listener) const;
    int Count() const { return static_cast<int>(animReportList.size()); }

    void GameStarting();
    void Throw();
    /// A freed bird has landed: counts it, and tells every listener whether it completes the level.
    void BirdLanded();
    void Normal();
    void Lose();
    void GameOver();
    void Continue();
    void Win();
    void WinOver();

    /// The witch's second attack begins: its birds are counted afresh.
    void ResetBirdLanded();
    int birdLanded() const { return birdLanded_; }

    /// Few shots left (7 or fewer), or a bonus level's last 11 s; never once the win is certain or while the
    /// level-up offer is in use.
    bool IsTension() const;

private:
    void FanOut(std::string_view event, const std::function<void(IGameplayAnim&)>& call);

    std::vector<IGameplayAnim*> animReportList;
    const GameplayController* gameplay = nullptr;
    std::function<void()> activateFigures;
    int birdLanded_ = 0;
    bool finalReported = false;
    bool fanningOut = false;
};
