#pragma once
// A figure of the level that animates in step with the play. The reporter calls these in the order the play
// reaches them; none of them may register or unregister a listener while it is being called.

class IGameplayAnim {
public:
    virtual ~IGameplayAnim() = default;
    /// The level starts: the figures enter.
    virtual void GameStarting() = 0;
    /// A bubble leaves the launcher.
    virtual void Throw() = 0;
    /// A freed bird has reached its target; `final` once per attack, for the bird that completes the level.
    virtual void BirdLanded(bool final) = 0;
    /// Back to the ordinary idle pose.
    virtual void Normal() = 0;
    /// The level has just been lost (the continue menu is about to open).
    virtual void Lose() = 0;
    /// The player declined to continue.
    virtual void GameOver() = 0;
    /// The player continues after a defeat.
    virtual void Continue() = 0;
    virtual void Win() = 0;
    /// The victory sequence has finished.
    virtual void WinOver() = 0;
};
