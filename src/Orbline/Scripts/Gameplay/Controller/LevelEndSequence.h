#pragma once
// The end of a running level: the victory's announcement (a witch level's first attack leads to its second), the
// victory sequence (the queue packed back into shots, the remaining-shot reward and shoot-ups, the multiplier, the
// piggy bank's steps through the scene's hooks, the save and unlock, the win menu and its stars, the life refund),
// the defeat with its continue menu, the continue and the game over after it.
//
// Like the shot queue it keeps no pointer to its controller: each call is handed the controller whose level ends,
// so that a copied controller ends its own level.

class GameplayController;

class LevelEndSequence {
public:
    /// The board freed the last bird: the victory (or a witch level's second attack) is announced.
    void AnnounceVictory(GameplayController& c);
    /// The board's loss test found no chance left.
    void AnnounceDefeated(GameplayController& c);
    /// The level is over for the level report and the HUD (both ends).
    void GameEnded(GameplayController& c, bool win);
    void GameContinued(GameplayController& c);
    void GameOverAfterContinue(GameplayController& c);
    /// The life spent on the level comes back once the victory has passed its win text.
    void GrantLifeRefund(GameplayController& c);
    /// A witch level's second attack begins (or cannot, and its first attack's victory is announced again).
    void ForgetAnnouncement() { victoryAnnounced = false; }

    /// The victory sequence or the lose menu has finished its steps.
    bool IsLevelOver() const { return levelOver; }
    /// The level did not start: nothing is left to play.
    void SetLevelOver() { levelOver = true; }
    int ShotsLeftAtVictory() const { return shotsLeftAtVictory; }

private:
    void AnnounceVictoryEnd(GameplayController& c);
    void StartVictorySequence(GameplayController& c);
    void VictoryPackWaiting(GameplayController& c);
    void VictoryPackLoaded(GameplayController& c);
    void VictoryWin(GameplayController& c);
    void VictoryShootUp(GameplayController& c);
    void VictoryStep7(GameplayController& c);
    void VictoryStep8(GameplayController& c);
    void VictoryStep9(GameplayController& c);
    void VictoryStep10(GameplayController& c, int highScore, int star);
    void VictoryLifeFlight(GameplayController& c, int star);
    void VictoryStarFlights(GameplayController& c, int index, int stars);
    void PromptForIosNativeRate(GameplayController& c, int level);
    void PromptForNativeRate(GameplayController& c, int level);
    void StartDefeatSequence(GameplayController& c);

    bool victoryAnnounced = false;
    bool usedLevelUpAtWin = false;
    int shotsLeftAtVictory = 0;
    bool levelOver = false;
};
