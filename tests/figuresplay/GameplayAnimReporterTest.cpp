// The reporter: registration, the order of the fan-out, a failing listener, the final bird, the tension.
#include <stdexcept>
#include <string>
#include <vector>

#include "FiguresTestSupport.h"
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"

namespace figuresplay_test {
namespace {

// Records what it hears into a shared trace; may be told to throw.
class Recorder : public IGameplayAnim {
public:
    // The trace is held by reference, so several recorders can write to one list and show the
    // order between them. It must outlive them.
    Recorder(std::string name, std::vector<std::string>& trace, bool fails = false)
        : name(std::move(name)), trace(trace), fails(fails) {}
    void GameStarting() override { Hear("GameStarting"); }
    void Throw() override { Hear("Throw"); }
    void BirdLanded(bool final) override { Hear(final ? "BirdLanded(final)" : "BirdLanded"); }
    void Normal() override { Hear("Normal"); }
    void Lose() override { Hear("Lose"); }
    void GameOver() override { Hear("GameOver"); }
    void Continue() override { Hear("Continue"); }
    void Win() override { Hear("Win"); }
    void WinOver() override { Hear("WinOver"); }

private:
    void Hear(const std::string& event) {
        // The event is recorded before the throw, so a failing listener still leaves proof that it
        // was called.
        trace.push_back(name + ":" + event);
        if (fails) throw std::runtime_error("broken figure");
    }
    std::string name;
    std::vector<std::string>& trace;
    bool fails;
};

class GameplayAnimReporterTest : public FigureLevelTest {};

TEST_F(GameplayAnimReporterTest, ListenersAreHeldOnceAndHearEventsInRegistrationOrder) {
    std::vector<std::string> trace;
    Recorder a("a", trace), b("b", trace);
    GameplayAnimReporter reporter;
    reporter.Add(&a);
    reporter.Add(&b);
    // Adding a listener again changes nothing: the count stays at two, and "a" keeps its place
    // ahead of "b". Removing null is accepted as well.
    reporter.Add(&a);
    reporter.Remove(nullptr);
    EXPECT_EQ(reporter.Count(), 2);
    reporter.Throw();
    reporter.Win();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Throw", "b:Throw", "a:Win", "b:Win"}));
    reporter.Remove(&a);
    trace.clear();
    reporter.WinOver();
    EXPECT_EQ(trace, (std::vector<std::string>{"b:WinOver"}));
}

TEST_F(GameplayAnimReporterTest, OneFailingListenerDoesNotSilenceTheOthers) {
    std::vector<std::string> trace;
    Recorder broken("broken", trace, true), after("after", trace);
    int errors = 0;
    // Each exception a listener throws is expected to end up as one error in the log: one broken
    // listener and two events give two errors.
    const int id = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) ++errors;
    });
    GameplayAnimReporter reporter;
    reporter.Add(&broken);
    reporter.Add(&after);
    reporter.Lose();
    reporter.GameOver();
    // The listener refers to the local counter, so it has to be removed before the test returns.
    engine::Log::RemoveListener(id);
    // The broken listener is not dropped after its first failure; it hears GameOver too.
    EXPECT_EQ(trace, (std::vector<std::string>{"broken:Lose", "after:Lose", "broken:GameOver", "after:GameOver"}));
    EXPECT_EQ(errors, 2);
}

TEST_F(GameplayAnimReporterTest, TheFinalFlagGoesOnceToTheLandingThatReachesTheRequirement) {
    auto c = Start(2);  // requires one bird
    ASSERT_TRUE(started);
    // Raised from the level's own one to three, so that four landings show both sides: two before
    // the final one and one after it.
    c->SetRequiredSquirrel(3);
    std::vector<std::string> trace;
    Recorder a("a", trace);
    GameplayAnimReporter reporter;
    reporter.SetController(c.get());
    reporter.Add(&a);
    for (int i = 0; i < 4; ++i) reporter.BirdLanded();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:BirdLanded", "a:BirdLanded", "a:BirdLanded(final)", "a:BirdLanded"}));
    // The second attack counts afresh; a requirement already passed still gives one final landing.
    reporter.ResetBirdLanded();
    // With nothing required, the first landing already has a count of 1 against 0. It must still
    // be final, so an exact match of the two numbers would not be enough.
    c->SetRequiredSquirrel(0);
    trace.clear();
    reporter.BirdLanded();
    reporter.BirdLanded();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:BirdLanded(final)", "a:BirdLanded"}));
}

TEST_F(GameplayAnimReporterTest, TensionBeginsAtSevenShotsLeft) {
    auto c = Start(2);
    ASSERT_TRUE(started);
    GameplayAnimReporter reporter;
    EXPECT_FALSE(reporter.IsTension());  // no controller
    reporter.SetController(c.get());
    struct Case {
        int shots;
        bool usingLevelUp;
        bool tense;
    };
    // Eight shots is just above the limit, seven is on it, and zero still counts as tense. The
    // last case repeats seven with a level-up in use, which rules tension out.
    for (const Case& k : {Case{8, false, false}, Case{7, false, true}, Case{0, false, true}, Case{7, true, false}}) {
        c->RemainBubbleShoot = k.shots;
        MapHandOver::UsingLevelUp = k.usingLevelUp;
        EXPECT_EQ(reporter.IsTension(), k.tense) << k.shots << " shots, level-up " << k.usingLevelUp;
    }
    // This flag is static and the last case leaves it set; without the reset, the check below
    // would pass for the wrong reason and later tests could see it.
    MapHandOver::UsingLevelUp = false;
    // Once the last bird is freed the win is certain: no tension, whatever the shots.
    c->RemainBubbleShoot = 3;
    // Level 2 requires one bird, so a single call is enough. Three shots would be tense otherwise,
    // which leaves the certain win as the only reason for the false result.
    c->IncreaseSquirrel();
    ASSERT_TRUE(c->IsGameAboutToWin());
    EXPECT_FALSE(reporter.IsTension());
}

}  // namespace
}  // namespace figuresplay_test
