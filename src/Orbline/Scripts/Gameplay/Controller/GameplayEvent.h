#pragma once
// What the level controller tells the game scene, as a list of records read after each frame (as the board's
// BoardEvent list is): every moment the scene shows, with the numbers it needs. The rules never wait for the
// scene, except through GameplayHooks.
#include <cstdint>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"

/// The level's animation events (IGameplayAnim), in slot order.
enum class GameplayAnim : uint8_t { GameStarting, Throw, BirdLanded, Normal, Lose, GameOver, Continue, Win, WinOver };

/// Sounds of the level flow (the board asks for its own through BoardEvent).
enum class GameplaySound : uint8_t {
    Throw,       ///< a shot leaves the launcher (volume 0.5)
    ReadyGo,     ///< the ready-go banner (1)
    Swap,        ///< the queue bubbles swapped
    PlusOne,     ///< plusOneSound
    MinusOne,    ///< minusOneSound
    Pop,         ///< a left-over shot is launched at the victory (1)
    WinMusic,    ///< the background music's win clip
    Victory,     ///< a random clip of the victory sounds (1)
    Failed,      ///< the level is lost (1)
};

/// Which queue slot a bubble stands in.
enum class QueueSlot : uint8_t { Loaded, Waiting, BonusWaiting };

/// Start and end states of a level, in the order a level passes them.
enum class LevelPhase : uint8_t {
    Loading,      ///< the board loads (the new board of a second witch attack is held out of sight)
    Phase1,       ///< camera pan; a tap skips it
    Phase2,       ///< banner, first bubbles; play starts at its step 7
    Play,
    AboutToWin,   ///< the last required bird was freed: touches are off
    Victory,      ///< the victory was announced (gameEnded)
    Defeat,       ///< the defeat was announced (gameEnded); the continue menu follows
    WinMenu,      ///< the victory sequence opened the win menu
    LoseMenu,     ///< the player declined to continue; the lose menu opened
    NotStarted,   ///< the level has no configuration row or board file: back to the map
};

enum class GameplayEventKind : uint8_t {
    // The level's start.
    LevelLoading,        ///< value = the board file's level, flag = second witch attack
    LevelCannotStart,    ///< value = level; the life was refunded, the scene goes back to the map
    PhaseChanged,        ///< value = LevelPhase
    CameraMove,          ///< amount = target height, amount2 = seconds (0: put there at once)
    BoardMove,           ///< second witch attack: the board goes from point to point2 in amount seconds
    ReadyGo,             ///< the ready-go banner plays
    TopPanelShown,       ///< TopPanel (unless a bonus level), bottomBalls and the shot counter appear
    LevelHelp,           ///< NewBallHelper.ShowLevelHelp
    PreLevelBoosts,      ///< BoostManager.LevelStarted: the boosters chosen before the level are awarded
    // Animation events and sounds.
    Anim,                ///< value = GameplayAnim; flag = final (BirdLanded)
    Sound,               ///< value = GameplaySound, amount = volume
    // The queue.
    QueueBubbleCreated,  ///< bubble, value = code, point = where it appears (it rises to its slot in amount s)
    QueueBubbleMoved,    ///< bubble, value = QueueSlot, point = destination, amount = seconds, point2 = bend,
                         ///< amount2 = scale (0.65 in the launcher, 0.4 in the queue)
    QueueBubbleHidden,   ///< bubble (packed back into the shot count at a victory, or a flying one at its end)
    ShotFired,           ///< bubble, point = velocity per frame, point2 = the release point
    Swapped,             ///< the swap button moved bubbles
    ThirdSlotFrameShown, ///< bonusWaitingGameObj appears
    ThirdSlotOpened,     ///< the third slot is in use; the waiting and third-slot markers changed places
    ShotsText,           ///< a "+1" (value 1) or "-1" (value -1) text appears under subTextRoot
    // Aim.
    ArrowShown,          ///< flag = the guide is shown (it follows the controller's ArrowController)
    // Score.
    ScoreChanged,        ///< value = CurrentScore, x = points added
    ComboText,           ///< TextEffects.Combo: value = the burst's size, x = combo count
    MultiplierStarted,   ///< the double-score icon shows; value = the score before, x = the final score
    // Boosts.
    BoostIcon,           ///< BoostDialogUI.SpawnPreLevelBoost: value = BoostType
    Toast,               ///< ZorvToast.Show(text, amount s): text = row id, value = the {0} argument (-1: none)
    PeekStarted,         ///< the camera pans up to amount (height) in amount2 s, waits 2 s and comes back
    PeekEnded,
    PlusBallsFlight,     ///< BonusBubbleEffect.ShowEffect: value = bubbles that will fly (each adds a shot)
    RewardCounter,       ///< bonus level: value = the reward extra (11 coin, 12 booster, 13 time), x = its counter
                         ///< (uiCoin, uiBooster, or the seconds left), point = where the icon starts
    // Birds.
    BirdFreed,           ///< value = futureCurrentSquirrel (ZorvQuestManager.BabyBirdFreed)
    BirdLanded,          ///< value = CurrentSquirrel, flag = final
    DropEverything,      ///< the last bird landed: the board drops everything
    // The end.
    VictoryAnnounced,
    SecondAttackStarted, ///< the first attack of a witch level was won: a new board for the second attack
    LevelEnded,          ///< GameEnded: flag = won, value = level; y = 1 for a win to report (leaderboard,
                         ///< achievements, one-time goals, backend goal check), x = 1 when a dragon was defeated
    WinText,             ///< TextEffects.Win
    ArrowHidden,
    BottomPanelClosed,   ///< bottomPanel closes and the bottom bar stops taking input
    BottomPanelShown,    ///< after a continue
    BottomBallsHidden,
    WinBubbleLaunched,   ///< a left-over shot flies up: bubble, value = its colour, point = the waiting marker
    WinBubbleBroken,     ///< bubble plays "Broken" (1 s after its launch)
    PiggyBank,           ///< value = stars (the coin effect runs)
    ProgressSaved,       ///< value = the stored best score, x = the level, y = the next level unlocked
    WinMenuOpened,       ///< value = stars, x = CurrentScore, y = the high score
    StarFlyIn,           ///< value = star index (0 .. 2)
    LifeIconFlight,
    LifeRefunded,
    RatePrompt,          ///< value = 0 the platform's native rate page, 1 the game's rate dialog
    ShotCounterClosed,
    NextLevel,           ///< bonus level: GameSceneController.NextLevel
    LevelWon,            ///< value = stars (ZorvQuestManager.LevelWon); x = the level
    DefeatAnnounced,
    ContinueMenuShown,   ///< value = the gem price, x = 1 when the gems held suffice, y = 1 when the pack button
                         ///< shows; text = the continue pack offered
    ContinueMenuHidden,
    GemShopOpened,       ///< PopupCanvas.Show(DIAMOND_SHOP)
    EnableBillingAsked,  ///< BuyDialog.ShowEnableBilling showed its dialog
    Continued,           ///< value = shots added
    GameOverText,        ///< TextEffects.GameOver
    LoseMenuOpened,      ///< value = CurrentScore
};

struct GameplayEvent {
    GameplayEventKind kind = GameplayEventKind::PhaseChanged;
    int frame = 0;
    int bubble = -1;
    int value = 0;
    int x = 0;
    int y = 0;
    float amount = 0.0f;
    float amount2 = 0.0f;
    BoardVec2 point{};
    BoardVec2 point2{};
    bool flag = false;
    const char* text = "";
};
