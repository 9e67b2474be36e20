// Whole dragon and witch levels played through the level controller with their figures present: what the figures
// heard and played, and that the level still ends with its score.
#include <algorithm>
#include <string>
#include <vector>

#include "FiguresTestSupport.h"
#include "Scripts/Theme/Extensions.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFigures.h"

namespace figuresplay_test {
namespace {

// Counts the finals and keeps the order of what the figures heard.
class Tracer : public IGameplayAnim {
public:
    void GameStarting() override { events.push_back("GameStarting"); }
    void Throw() override { events.push_back("Throw"); }
    void BirdLanded(bool final) override {
        events.push_back(final ? "BirdLanded(final)" : "BirdLanded");
        finals += final ? 1 : 0;
    }
    void Normal() override { events.push_back("Normal"); }
    void Lose() override { events.push_back("Lose"); }
    void GameOver() override { events.push_back("GameOver"); }
    void Continue() override { events.push_back("Continue"); }
    void Win() override { events.push_back("Win"); }
    void WinOver() override { events.push_back("WinOver"); }
    std::vector<std::string> events;
    int finals = 0;
};

class LevelFiguresTraceTest : public FigureLevelTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    // The hooks have to be filled before Start, which hands them to the controller, while Bind
    // needs the started controller. The tracer joins after Bind but before the first frame, so it
    // still hears GameStarting.
    void Begin(int level) {
        GameplayHooks hooks;
        figures.FillHooks(hooks);
        c = Start(level, {}, hooks);
        ASSERT_TRUE(started);
        figures.Bind(*c);
        figures.reporter().Add(&tracer);
    }
    // One frame of the game: the controller advances, the figures take in its events, and then
    // move on by the same time. The list must be cleared after it is consumed, or the same events
    // would be heard again next frame.
    void Frame() {
        c->StepFrame();
        figures.Consume(c->Events());
        c->Events().clear();
        figures.Step(DT);
    }
    // The condition is tested before each frame, so nothing runs if it already holds, and once
    // more at the end, so the last frame counts too. The default limit is about 333 s of play.
    bool RunUntil(const std::function<bool()>& until, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !until(); ++i) Frame();
        return until();
    }
    // Waits until a shot is allowed and, after it, until the board is at rest, so the caller sees
    // the shot's full result. A failed assertion leaves only this helper.
    void ShootAt(BoardVec2 target, int code) {
        ASSERT_TRUE(RunUntil([&] { return c->CanShoot(); }));
        ASSERT_TRUE(c->Shoot(target, code));
        ASSERT_TRUE(RunUntil([&] { return c->IsStill(); }));
    }
    // Gives the first pose of that name, or null. The pointer leads into the given list and holds
    // only while that list is unchanged.
    static const FigurePose* Find(const std::vector<FigurePose>& poses, const std::string& name) {
        auto it = std::find_if(poses.begin(), poses.end(), [&](const FigurePose& p) { return p.name == name; });
        return it == poses.end() ? nullptr : &*it;
    }
    // Counts whole matches, so "BirdLanded" does not include "BirdLanded(final)".
    static int CountOf(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    LevelFigures figures;
    Tracer tracer;
    // Declared last and so destroyed first, while the figures that filled its hooks are still
    // there.
    std::unique_ptr<GameplayController> c;
};

TEST_F(LevelFiguresTraceTest, OnADragonLevelBothBirdsHitTheDragonAndTheFinalOneKillsIt) {
    Begin(20);
    ASSERT_NE(figures.manager().selectedDragon(), nullptr);
    ASSERT_EQ(c->RequiredSquirrel(), 2);
    EXPECT_TRUE(Extensions::IsDragonBird(figures.manager().selectedBabyBird));
    // This reference may be kept for the whole level because its one dragon stays; the witch test
    // has to fetch hers again after the change.
    const DragonItem& dragon = *figures.manager().selectedDragon();
    // One burst frees both birds at once.
    ShootAt({-1.7f, 3.15f}, 1);
    ASSERT_TRUE(RunUntil([&] { return c->IsLevelOver() && c->IsStill(); }, 60000));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    // Two birds are required and two land: the first is a plain landing and the second the final
    // one.
    EXPECT_EQ(tracer.finals, 1);
    EXPECT_EQ(CountOf(tracer.events, "BirdLanded"), 1);
    EXPECT_EQ(tracer.events.front(), "GameStarting");
    EXPECT_EQ(CountOf(tracer.events, "Throw"), 1);
    EXPECT_EQ(CountOf(tracer.events, "Win"), 1);
    EXPECT_EQ(tracer.events.back(), "WinOver");
    EXPECT_TRUE(figures.deathAsked());
    EXPECT_TRUE(c->IsBossDeathAnimationStart());
    // "Hit" 0.45 s after each landing, "Sad" 0.7 s after the final hit.
    std::vector<const FigurePose*> hits;
    for (const FigurePose& p : dragon.poses()) {
        if (p.name == "Hit") hits.push_back(&p);
    }
    ASSERT_EQ(hits.size(), 2u);
    const FigurePose* sad = Find(dragon.poses(), "Sad");
    ASSERT_NE(sad, nullptr);
    // Poses start on whole frames, so the gap may differ from the delay by up to one frame, plus a
    // little for float rounding.
    EXPECT_NEAR(sad->time - hits[1]->time, DragonItem::SAD_DELAY, DT + 1e-3f);
    EXPECT_TRUE(dragon.visible());
    const CharacterItem& character = *figures.manager().selectedCharacter();
    EXPECT_NE(Find(character.poses(), "ThrowTense"), nullptr);  // five shots: the level is tense from the start
    EXPECT_EQ(character.current().name, "Win");
    EXPECT_GT(c->CurrentScore, 0);
}

TEST_F(LevelFiguresTraceTest, TheWitchComesBackForHerSecondAttackAndTheScoreIsKept) {
    Begin(100);
    ASSERT_NE(figures.manager().selectedDragon(), nullptr);
    EXPECT_EQ(figures.manager().selectedDragon()->me, DragonTheme::DragonQuenford);
    ShootAt({-1.7f, 3.15f}, 1);
    // The first attack ends without ending the level. By then the manager has already swapped the
    // dragon, so the checks below read the new one.
    ASSERT_TRUE(RunUntil([&] { return c->FirstAttackEnded(); }, 60000));
    // Kept so that the final score can be shown to build on it; a score reset by the second attack
    // would have to be earned anew.
    const int firstScore = c->CurrentScore;
    EXPECT_GT(firstScore, 0);
    ASSERT_NE(figures.manager().selectedDragon(), nullptr);
    EXPECT_EQ(figures.manager().selectedDragon()->me, DragonTheme::DragonWitch);
    EXPECT_EQ(figures.reporter().Count(), 3);  // character, the witch, the tracer: the first dragon has left
    EXPECT_EQ(tracer.finals, 1);
    ShootAt({-1.7f, 3.15f}, 3);
    ASSERT_TRUE(RunUntil([&] { return c->IsLevelOver() && c->IsStill(); }, 60000));
    EXPECT_EQ(c->phase(), LevelPhase::WinMenu);
    EXPECT_GT(c->CurrentScore, firstScore);
    EXPECT_EQ(tracer.finals, 2);  // once per attack
    const DragonItem& witch = *figures.manager().selectedDragon();
    EXPECT_NE(Find(witch.poses(), "Sad"), nullptr);
    EXPECT_NE(std::find(witch.sounds().begin(), witch.sounds().end(), "witchLaugh"), witch.sounds().end());
    // The start is announced once for each attack, so the second one opens like a fresh level for
    // the figures.
    EXPECT_EQ(CountOf(tracer.events, "GameStarting"), 2);
}

}  // namespace
}  // namespace figuresplay_test
