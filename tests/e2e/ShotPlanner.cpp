/*
 * Chooses shots by trying them out on headless copies of the running level. Load reads the level
 * once; after that each question builds a new session and replays the shot history on it to reach
 * the present board. Choose branches copies off that session, scores where each shot leads and
 * looks one shot further for the best few. All of this runs on a random source of its own, so
 * planning does not disturb the draws of the real game.
 */
#include "e2e/ShotPlanner.h"

#include <algorithm>
#include <random>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/MapData.h"
#include "engine/core/Random.h"

namespace e2e_test {
namespace {

// The sizes set the order of importance: a win beats any sum of the rest, and one freed bird
// outweighs 5000 bubbles or 66 rows of height.
constexpr double WIN = 1.0e9;
constexpr double BIRD_FREED = 20000.0;
constexpr double BIRD_HEIGHT = 300.0;
constexpr double BUBBLE_LEFT = 4.0;
// Shots of the headless copy: it never runs out before the game does.
constexpr int COPY_SHOTS = 1000;
constexpr int SHOOT_WAIT_FRAMES = 240;
// Best first shots looked past with the waiting colour.
constexpr size_t LOOK_AHEAD = 6;

/// The game's random source is put back after `body`, which draws from one of its own.
template <class Body>
auto WithOwnRandom(Body&& body) {
    // The whole state of the engine is copied, not just a seed, so the game goes on at the exact
    // draw where it stopped. The fixed seed gives each replay of the same history the same draws.
    const std::mt19937_64 saved = engine::Random::Engine();
    engine::Random::Seed(7);
    auto result = body();
    engine::Random::Engine() = saved;
    return result;
}

// Steps no frame when a shot is already possible. A decided level ends the wait at once with
// false.
bool WaitUntilCanShoot(GameplayController& session) {
    for (int i = 0; i < SHOOT_WAIT_FRAMES && !session.CanShoot(); ++i) {
        if (session.result() != LevelResult::Open) return false;
        session.StepFrame();
    }
    return session.CanShoot();
}

}  // namespace

// The members change only after both reads have worked, so a failed load leaves the previous level
// in place. The bird count is at least 1, even when the config says 0.
bool ShotPlanner::Load(int level) {
    MapData map;
    if (!map.LoadData(level)) return false;
    const auto row = GlobalData::GetLevelConfig(level);
    if (!row) return false;
    layout = BoardLayout::FromBubbleData(map.isStartWithLeft, map.MapSizeY, map.BubbleData);
    birds = std::max(1, row->SquirrelBirds);
    history.clear();
    return true;
}

GameplayController ShotPlanner::NewSession() const {
    LevelSetup setup;
    setup.layout = layout;
    setup.shots = COPY_SHOTS;
    setup.birds = birds;
    setup.victorySteps = false;
    GameplayControllerDef def;
    def.setup = std::move(setup);
    return GameplayController(def);
}

// Must mirror the real play: settle the board, then wait, shoot and settle for each shot in order.
// False means that the level was decided or the wait ran out, and the session stays as far as it
// got.
bool ShotPlanner::Replay(GameplayController& session) const {
    session.Start();
    session.RunUntilStill(true);
    for (const Shot& shot : history) {
        if (!WaitUntilCanShoot(session)) return false;
        session.Shoot(shot.target, shot.code);
        session.RunUntilStill(true);
    }
    return WaitUntilCanShoot(session);
}

// Example: one bird freed, 30 bubbles left, the lowest row at -6 and a bird at -2 give 20000 - 120
// - 4 * 300 = 18680.
double ShotPlanner::Value(const GameplayController& session) {
    if (session.result() == LevelResult::Win || session.IsGameAboutToWin()) return WIN;
    const BubbleBoard& board = session.board();
    const std::vector<int>& list = *board.getBubbleList();
    double value = BIRD_FREED * session.futureCurrentSquirrel - BUBBLE_LEFT * static_cast<double>(list.size());
    int lowest = 0;
    for (int id : list) lowest = std::min(lowest, board.bubble(id)._positionY);
    // A bird near the lowest row is one shot from freedom; one deep in the board is many.
    for (int id : list) {
        const Bubble& bubble = board.bubble(id);
        if (bubble.special == BubbleSpecialIds::RESCUE_BIRD) value -= BIRD_HEIGHT * (bubble._positionY - lowest);
    }
    return value;
}

BoardVec2 ShotPlanner::Choose(int loaded, int waiting, const std::vector<BoardVec2>& targets) const {
    if (targets.empty()) return {};
    return WithOwnRandom([&] {
        GameplayController now = NewSession();
        if (!Replay(now)) return targets[targets.size() / 2];

        struct Trial {
            size_t index;
            double value;
        };
        std::vector<Trial> trials;
        std::vector<GameplayController> outcomes;
        outcomes.reserve(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            GameplayController trial(now);
            double value = -WIN;
            // A refused shot keeps -WIN and so sorts behind the others. Its outcome is stored all
            // the same, because outcomes[i] must belong to targets[i].
            if (trial.Shoot(targets[i], loaded)) {
                trial.RunUntilStill(true);
                value = Value(trial);
            }
            trials.push_back({i, value});
            outcomes.push_back(trial);
        }
        // Only the trials are sorted; each keeps its index into targets and outcomes. The stable
        // sort leaves equal values in fan order, so the choice is repeatable.
        std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.value > b.value; });
        if (trials.front().value >= WIN || waiting <= 0) return targets[trials.front().index];

        // The waiting colour comes next: a first shot that sets up a freeing second one beats a greedy one.
        size_t pick = trials.front().index;
        // Below any total that can occur, so even a refused shot, at about -1.01 * WIN, can still
        // become the pick.
        double best = -2.0 * WIN;
        for (size_t k = 0; k < std::min(LOOK_AHEAD, trials.size()); ++k) {
            GameplayController next(outcomes[trials[k].index]);
            double ahead = trials[k].value;
            if (WaitUntilCanShoot(next)) {
                // Every second target is enough here and halves the work: 99 aims mean 50 second
                // shots for each of the first shots looked past.
                for (size_t j = 0; j < targets.size(); j += 2) {
                    GameplayController second(next);
                    if (!second.Shoot(targets[j], waiting)) continue;
                    second.RunUntilStill(true);
                    ahead = std::max(ahead, Value(second));
                }
            }
            // The small share of the first shot's own value breaks ties: with 18000 ahead for
            // both, first values of 5000 and 1000 give 18050 and 18010.
            const double total = ahead + 0.01 * trials[k].value;
            if (total > best) {
                best = total;
                pick = trials[k].index;
            }
        }
        return targets[pick];
    });
}

int ShotPlanner::BubblesLeft() const {
    return WithOwnRandom([&] {
        GameplayController session = NewSession();
        Replay(session);
        return static_cast<int>(session.board().getBubbleList()->size());
    });
}

}  // namespace e2e_test
