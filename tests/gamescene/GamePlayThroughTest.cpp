// A player's first game, as the engine sees it: the launch from a fresh data folder with the shipped levels, the
// home screen's Play (a fresh install goes straight into level 1), the aim tutorial closed by its OK button, then
// level 1 played to the win menu with nothing but the mouse (press on the board, release to shoot), and every
// moment heard.
#include "gamescene/GameSceneTestSupport.h"

#include <algorithm>

#include "Orbline/Scripts/Gameplay/Scene/LevelMusic.h"
#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Orbline/Scripts/Gameplay/Scene/WinMenuView.h"
#include "Scenes/SceneList.h"
#include "ZorvLib/Starter/Loader.h"
#include "ZorvLib/Starter/LoaderBatches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/RectTransform.h"

namespace gamescene_test {
namespace {

class GamePlayThroughTest : public GameSceneTest {
protected:
    GamePlayThroughTest() {
        // The shipped assets and levels, on the fresh data folder of a new Host.
        host.reset();
        engine::testing::HostOptions options;
        options.assetsDir = PLINKORY_ASSETS_DIR;
        host = std::make_unique<engine::testing::Host>(options);
        LoaderBatches::Reset();
        engine::SceneRegistry::Clear();
        SceneList::RegisterAll();
        engine::Random::Seed(7);
        VisualRandom::Seed(7);
    }
    ~GamePlayThroughTest() override {
        LoaderBatches::Reset();
        engine::SceneRegistry::Clear();
    }

    /// Where a player would aim the loaded bubble: at the lowest bubble of its colour that the launcher sees
    /// straight on; otherwise at the lowest of its colour at all.
    BoardVec2 ChooseTarget() const {
        const GameplayController& rules = Rules();
        const BubbleBoard& board = rules.board();
        const int colour = rules.CodeOf(rules.loadedBubble());
        const BoardVec2 from = rules.GetLoadedBubblePos();
        std::vector<int> same;
        for (int id : *board.getBubbleList()) {
            const Bubble& b = board.bubble(id);
            if (b.onBoard && !b.destroyed && !b.markedToKill && b.ID == colour % 100) same.push_back(id);
        }
        std::sort(same.begin(), same.end(),
                  [&](int a, int b) { return board.WorldPosition(a).y < board.WorldPosition(b).y; });
        for (int id : same) {
            const BoardVec2 to = board.WorldPosition(id);
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            bool clear = true;
            for (float s = 0.3f; s < length - 0.6f && clear; s += 0.1f) {
                const int hit = board.GetAnyTouchedBubble({from.x + dx * s / length, from.y + dy * s / length}, nullptr);
                clear = hit < 0 || hit == id || board.bubble(hit).ID == colour % 100;
            }
            if (clear) return to;
        }
        return same.empty() ? BoardVec2{0.0f, 1.5f} : board.WorldPosition(same.front());
    }
};

TEST_F(GamePlayThroughTest, AFreshInstallPlaysLevelOneToTheWinMenuWithTheMouse) {
    SoundProbe* sounds = SoundProbe::Create(true);
    engine::SceneManager::LoadSceneNow(SceneList::BOOT);
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<Loader>(true) == nullptr; }, 900)) << "the launch ends";
    ASSERT_EQ(engine::SceneManager::ActiveSceneIndex(), SceneList::HOME);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("HomeCanvas/PlayArea/PlayButton") != nullptr; }, 120));
    host->Step(30);
    ASSERT_TRUE(TapUi("HomeCanvas/PlayArea/PlayButton"));
    ASSERT_TRUE(StepUntil([this] { return engine::SceneManager::ActiveSceneIndex() == SceneList::GAME && Level() &&
                                          Level()->rules() != nullptr; },
                          600))
        << "Play on a fresh install opens level 1";
    EXPECT_EQ(Rules().level(), 1);

    // The aim tutorial holds the level until its OK button is pressed.
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("GameCanvas/NewBallHelper/Tutorials/Tutorial-Aim") != nullptr; },
                          1200));
    host->Step(30);
    EXPECT_FALSE(Rules().CanShoot());
    ASSERT_TRUE(TapUi("GameCanvas/NewBallHelper/Tutorials/Tutorial-Aim/Window/OkButton"));
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<NewBallHelper>(true) == nullptr; }, 120));

    int shots = 0;
    while (!Rules().IsLevelOver() && shots < 40) {
        if (!StepUntil([this] { return Rules().CanShoot() || Rules().IsLevelOver() || Rules().gameEnded(); }, 1200)) break;
        if (Rules().gameEnded()) break;
        ShootAt(ChooseTarget());
        ++shots;
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().gameEnded(); }, 1200));
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().IsLevelOver(); }, 3000)) << "level 1 ends after " << shots << " shots";
    ASSERT_TRUE(StepUntil([this] { return Level()->winMenu && Level()->winMenu->gameObject()->activeSelf(); }, 600))
        << "won, not lost";
    EXPECT_GE(Level()->winMenu->starsShown(), 1);

    // Every moment was heard.
    for (const char* clip : {"sfxReadyGo", "sfxThrow", "sfxTouched", "birdFree", "myPop", "sfxVictory"}) {
        EXPECT_GE(sounds->Count(clip), 1) << clip;
    }
    EXPECT_EQ(sounds->Count("sfxThrow"), shots) << "one throw per shot";
    EXPECT_EQ(LevelMusic::lastPlayed, LevelMusic::ClipName(1));
    engine::Object::Destroy(sounds->gameObject());
}

}  // namespace
}  // namespace gamescene_test
