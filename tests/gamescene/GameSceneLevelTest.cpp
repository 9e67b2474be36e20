// A scripted level played in the game scene as a player plays it (pointer down and up at world points through
// the engine's input): the same score and outcome as the replay tool, the animations of the bubbles it pops, the
// stars of the win menu, and the next level's play dialog queued for the map.
#include "gamescene/GameSceneTestSupport.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/BonusBubbleEffect.h"
#include "Orbline/Scripts/Gameplay/Scene/MovingQueue.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ResetGameStatics.h"

namespace gamescene_test {
namespace {

// Plays a level through the scene and keeps what was really shot, so that the replay tool can be
// given the same shots and its result compared with the scene's.
class GameSceneLevelTest : public GameSceneTest {
protected:
    struct Played {
        std::vector<LevelReplay::Shot> shots;  ///< the world points the scene read, with their colours
        std::vector<int> scores;               ///< the score once the board was still after each shot
    };

    /// Plays `script` through the pointer and runs the level to its end.
    Played PlayScript(const std::vector<ScriptedShot>& script) {
        // The checks in this method are EXPECT and not ASSERT because it returns a value, and a
        // fatal assertion can stand only in a function returning void. After a failure it
        // therefore plays on, and the later results mean little.
        Played played;
        for (const ScriptedShot& shot : script) {
            EXPECT_TRUE(WaitForShot());
            ForceLoaded(shot.colour);
            // The point kept is the one ShootAt returns, not the script's target, so that the
            // replay aims where the scene did even if the way through screen coordinates shifted
            // it slightly.
            played.shots.push_back({ShootAt(shot.target), shot.colour});
            EXPECT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
            // Read once the board has come to rest or the level has ended, so that the entry has
            // the same place in the list as the replay's line for that shot.
            played.scores.push_back(Rules().CurrentScore);
        }
        // The end of a level can go on long after the last shot, hence the large limit. The second
        // wait lets bubbles still moving come to rest before anyone reads the board or the score.
        EXPECT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 20000));
        EXPECT_TRUE(StepUntil([this] { return Rules().IsStill(); }, 2000));
        return played;
    }

    /// The replay tool's run of the same shots, on a fresh run of the same level.
    static LevelReplay::Result Replay(int level, const Played& played) {
        // This wipes the game's static state and the stored preferences, so whatever a test needs
        // from the scene must be copied out before the call. Level data and unlocks are loaded
        // again afterwards because the wipe comes first.
        testsupport::ResetGameStatics();
        engine::PlayerPrefs::DeleteAll();
        GlobalData::LoadLevelData(true);
        UnlockManager::Instance()->Initialize();
        // Seeded after the loading above, so random numbers drawn there can't shift the sequence
        // the replay starts from.
        engine::Random::Seed(0);
        GlobalData::SetCurrentLevel(level);
        LevelPlayerPrefs::SetUnlock(level);
        LevelReplay::Options options;
        options.shots = played.shots;
        return LevelReplay::Play(options);
    }
};

TEST_F(GameSceneLevelTest, AScriptedWinScoresAsTheReplayToolAndShowsItsStars) {
    OpenLevel(kWinLevel);
    const Played played = PlayScript(WinScript());
    ASSERT_EQ(Rules().phase(), LevelPhase::WinMenu);
    // Score and stars are copied now, because Replay resets the state they are read from.
    const int sceneScore = Rules().CurrentScore;
    const int sceneStars = Rules().GetStar();
    // One second of frames for the stars to fly in; checked earlier, they could still be away from
    // their places.
    host->Step(60);

    // The win menu shows the level's stars, each flown into its place.
    WinMenuView* win = Level()->winMenu.get();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->gameObject()->activeSelf());
    EXPECT_EQ(win->starsEarned(), sceneStars);
    EXPECT_EQ(win->starsShown(), sceneStars);
    for (int i = 0; i < sceneStars; ++i) {
        MovingQueue* star = win->StarDisplay[static_cast<size_t>(i)].get();
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->gameObject()->activeSelf());
        // An arrived star sits at its parent's origin, so its distance from there is close to
        // zero.
        EXPECT_LT(star->transform()->localPosition().xy().magnitude(), 0.01f) << "star " << i;
    }

    const LevelReplay::Result replay = Replay(kWinLevel, played);
    EXPECT_EQ(replay.outcome, LevelReplay::Outcome::Win);
    EXPECT_EQ(replay.score, sceneScore);
    EXPECT_EQ(replay.stars, sceneStars);
    // The counts must agree before the loop, which uses one index for both lists. Comparing shot
    // by shot then names the first shot where scene and replay part, which the final score alone
    // would not.
    ASSERT_EQ(replay.lines.size(), played.scores.size());
    for (size_t i = 0; i < played.scores.size(); ++i) EXPECT_EQ(replay.lines[i].score, played.scores[i]) << "shot " << i;
}

// The shots are played here and not through PlayScript, because running out of them opens the
// continue offer. The level is not over until that offer is turned down, and PlayScript would wait
// for an end that does not come.
TEST_F(GameSceneLevelTest, ALostLevelEndsAsTheReplayToolSays) {
    OpenLevel(kLoseLevel);
    Played played;
    for (const ScriptedShot& shot : LoseScript()) {
        ASSERT_TRUE(WaitForShot());
        ForceLoaded(shot.colour);
        played.shots.push_back({ShootAt(shot.target), shot.colour});
        // The last shot may lead straight to the offer, so an open offer ends the wait as well as
        // a still board does.
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().continueOffer.isOpen; }));
        played.scores.push_back(Rules().CurrentScore);
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().continueOffer.isOpen; }));
    host->Step(30);
    // Closing the offer is the player's refusal and lets the level go on to the lose menu.
    ASSERT_TRUE(TapUi("GamePanels/ContinueMenu/Window/CloseButton"));
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 3000));
    EXPECT_EQ(Rules().phase(), LevelPhase::LoseMenu);
    const int sceneScore = Rules().CurrentScore;

    const LevelReplay::Result replay = Replay(kLoseLevel, played);
    EXPECT_EQ(replay.outcome, LevelReplay::Outcome::Lose);
    EXPECT_EQ(replay.score, sceneScore);
}

// The view remembers the names of the states played for a bubble, so the whole level is played
// first and the records are then checked against the rules' popped flags.
TEST_F(GameSceneLevelTest, PoppedBubblesPlayTheirTouchAndBreakAnimations) {
    OpenLevel(kWinLevel);
    PlayScript(WinScript());
    const BubbleBoard& board = Rules().board();
    const BoardView& view = *Level()->boardView;
    int popped = 0;
    int touched = 0;
    for (int id = 0; id < board.BubbleCount(); ++id) {
        const Bubble& b = board.bubble(id);
        const std::vector<std::string>& states = view.StatesOf(id);
        // A touch is recorded either with the bubble's ID or as plain Touched, so both spellings
        // count.
        const bool wasTouched = std::find(states.begin(), states.end(), "Touched-ID-" + std::to_string(b.ID)) != states.end() ||
                                std::find(states.begin(), states.end(), "Touched") != states.end();
        touched += wasTouched ? 1 : 0;
        // Touches are counted above this line, so a bubble that was touched but not popped still
        // adds to that total.
        if (!b.popped) continue;
        ++popped;
        // A bubble may go by the ordinary break or by the bomb's; either one satisfies the check.
        const bool broke = std::find(states.begin(), states.end(), "Broken") != states.end() ||
                           std::find(states.begin(), states.end(), "BombBroken") != states.end();
        EXPECT_TRUE(broke) << "bubble " << id << " (ID " << b.ID << ") popped without its break";
        // A plain colour's touch state carries its ID.
        for (const std::string& s : states) {
            // Finding the text at position 0 makes this a prefix test: Touched-ID-3 is compared
            // with the bubble's own ID, while plain Touched is passed over.
            if (s.rfind("Touched-ID-", 0) == 0) {
                EXPECT_EQ(s, "Touched-ID-" + std::to_string(b.ID)) << "bubble " << id;
            }
        }
    }
    // Without these lower bounds the test would also pass on a board where nothing popped and the
    // loop checked nothing.
    EXPECT_GT(popped, 10);
    EXPECT_GT(touched, 0);
}

TEST_F(GameSceneLevelTest, ALevelWithoutItsConfigurationGoesBackToTheMapWithTheLifeBack) {
    OpenLevel(999, 2);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 4; }, 10));
    // The level is entered with 2 lives, and the one given back makes 3.
    EXPECT_EQ(ItemManager::Lifes, 3);
}

TEST_F(GameSceneLevelTest, TwoPlusBallsBoostsAddTheirShotsOnceEachAsTheirBubblesArrive) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    const int before = Rules().RemainBubbleShoot;
    Rules().ActivatePlusBallsBoost();
    host->Step(45);
    // The second boost comes 45 frames after the first, without a check that the first has
    // finished, so the two must add up and not replace one another.
    Rules().ActivatePlusBallsBoost();
    ASSERT_TRUE(StepUntil([&] { return Rules().RemainBubbleShoot == before + 2 * GameplayController::PLUS_BALLS_COUNT; },
                          600));
    // The wait above ends as soon as the total is reached. These 200 frames then show that it
    // stays there and that no late bubble adds a second time.
    host->Step(200);
    EXPECT_EQ(Rules().RemainBubbleShoot, before + 2 * GameplayController::PLUS_BALLS_COUNT);
    // The arrivals are counted apart from the shots, and both must come to twice the boost's size:
    // one shot for one bubble.
    EXPECT_EQ(Level()->bonusBubbleEffect->arrivals, 2 * GameplayController::PLUS_BALLS_COUNT);
}

TEST_F(GameSceneLevelTest, TheNextLevelActionQueuesThePlayDialogOfTheNextLevel) {
    OpenLevel(kWinLevel);
    PlayScript(WinScript());
    host->Step(60);
    ASSERT_TRUE(TapUi("GamePanels/WinMenu/Window/Next"));
    // The hand-over is already filled in right after the tap, before the map scene is active, so
    // the map can find it when it starts. Winning level 25 queues level 26.
    EXPECT_TRUE(MapHandOver::needShowPlayDialog);
    EXPECT_EQ(MapHandOver::QueuedLevel, kWinLevel + 1);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneIndex() == 4; }, 10));
    // With the map active the level's controller must be gone, so nothing on the map can reach the
    // finished level through it.
    EXPECT_FALSE(GameplayControllerComponent::HasInstance());
}

}  // namespace
}  // namespace gamescene_test
