/*
 * Plays a scripted list of shots on a controller of its own, advancing it frame by frame, and
 * records one line per accepted shot or continue offer. Play waits until the level can take a
 * shot, shows its continue menu or is over, acts on that, and waits again until the board is
 * still. Once the script ends, a second loop carries a lost level through to its lose menu. The
 * result is then gathered from the controller, the saved preferences and the gem count, and the
 * ToJson overloads write lines and result as text.
 */
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"

#include <functional>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/ItemManager.h"

namespace {

/// Steps until `until` holds or the frame budget is spent; false when it was spent.
bool RunUntil(GameplayController& c, int limit, const std::function<bool()>& until) {
    // The condition is tested before the budget, so one that already holds costs no frame and one
    // reached on the last frame still counts. `limit` is compared with the controller's own frame
    // number, so all waits of a replay share one budget.
    while (!until()) {
        if (c.frame() >= limit) return false;
        c.StepFrame();
    }
    return true;
}

bool MenuOpen(const GameplayController& c) { return c.continueOffer.isOpen; }

}  // namespace

const char* LevelReplay::OutcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::Win: return "win";
    case Outcome::Lose: return "lose";
    case Outcome::NotStarted: return "not started";
    case Outcome::TooLong: return "too long";
    default: return "open";
    }
}

LevelReplay::Result LevelReplay::Play(const Options& options) {
    Result result;
    result.level = GlobalData::GetCurrentLevel();
    GameplayController c(options.def);
    const int limit = options.maxFrames;
    bool tooLong = false;
    bool firstAttackReported = false;
    // A continue is taken only when a shot was played since the last one (a board that cannot deal its new shots
    // would otherwise be continued for ever).
    bool shotSinceContinue = true;

    // Answers the open continue menu and records the answer. The scripted choice is used only if
    // shots remain in the script and one was played since the last offer; two offers in a row
    // without a shot between them mean the second is declined.
    auto takeContinue = [&](bool shotsRemain) {
        ContinueOffer& offer = c.continueOffer;
        Line line;
        line.kind = Line::Kind::Continue;
        line.price = offer.continuePrice;
        const ContinueChoice choice =
            shotsRemain && shotSinceContinue ? options.continueChoice : ContinueChoice::Decline;
        shotSinceContinue = false;
        const int before = c.RemainBubbleShoot;
        if (choice == ContinueChoice::Gems) {
            line.how = "gems";
            line.taken = offer.ContinuePressed();
        } else if (choice == ContinueChoice::Video) {
            line.how = "video";
            // The script watches the video to its end.
            Zorv::AdvManager::videoReady = [] { return true; };
            // These replace AdvManager's static hooks, so they apply beyond this controller. The
            // player reports a finished video at once, within the call.
            Zorv::AdvManager::videoPlayer = [](const Zorv::AdPlacement&, std::function<void(bool)> closed) {
                closed(true);
            };
            offer.RewardedVideoPressed();
            // The press gives no result here, so a menu that has closed is what counts as a
            // continue taken.
            line.taken = !offer.isOpen;
        } else {
            line.how = "decline";
        }
        line.shotsAdded = line.taken ? c.RemainBubbleShoot - before : 0;
        result.lines.push_back(line);
        // A continue that was chosen but not granted is closed like a declined one, so the menu
        // does not stay open.
        if (!line.taken) offer.ClosePressed();
        return line.taken;
    };

    if (!c.Start()) {
        result.outcome = Outcome::NotStarted;
        result.frames = c.frame();
        return result;
    }

    size_t next = 0;
    while (next < options.shots.size() && !c.IsLevelOver()) {
        if (!RunUntil(c, limit, [&] { return c.CanShoot() || MenuOpen(c) || c.IsLevelOver(); })) {
            tooLong = true;
            break;
        }
        if (MenuOpen(c)) {
            // Declining ends the script even if shots are left in it; the loop further down then
            // plays out the game over.
            if (!takeContinue(true)) break;
            continue;
        }
        if (c.IsLevelOver()) break;
        // The address serves only to tell later whether the shot led to a new board. The counts
        // are copied, because the board's own go on changing.
        const BubbleBoard* board = &c.board();
        const BoardStats before = board->stats;
        const Shot& shot = options.shots[next++];
        // The shot is used up even when it is refused, and a refused shot gets no line. If the
        // second of three is refused, the lines are numbered 1 and 3.
        if (!c.Shoot(shot.target, shot.colour)) continue;
        if (!RunUntil(c, limit, [&] { return c.IsStill(); })) {
            tooLong = true;
            break;
        }
        // A shot that won a witch level's first attack is reported on the board it landed on.
        const bool sameBoard = &c.board() == board;
        const bool firstAttack = !sameBoard && c.FirstAttackEnded() && !firstAttackReported;
        // The counts run over a whole board, so a shot's share is a difference: 12 popped before
        // and 17 after gives 5. When the first attack has just ended, its kept counts are compared
        // with the same earlier ones; any other new board is counted from zero.
        const BoardStats& stats = sameBoard ? c.board().stats : firstAttack ? c.FirstAttackStats() : c.board().stats;
        const BoardStats base = sameBoard || firstAttack ? before : BoardStats{};
        if (firstAttack) firstAttackReported = true;
        Line line;
        line.shot = static_cast<int>(next);
        line.landed = stats.shotsLanded > base.shotsLanded;
        line.x = stats.lastLandedX;
        line.y = stats.lastLandedY;
        line.popped = stats.popped - base.popped;
        line.dropped = stats.dropped - base.dropped;
        line.birds = firstAttack ? c.FirstAttackBirds() : c.futureCurrentSquirrel;
        line.bubbles = firstAttack ? 0 : static_cast<int>(c.board().getBubbleList()->size());
        line.score = c.CurrentScore;
        shotSinceContinue = true;
        result.lines.push_back(line);
    }

    // The end: a defeat opens its menu (declined now); a level still in play with nothing moving stays open.
    while (!tooLong && !c.IsLevelOver()) {
        if (!RunUntil(c, limit, [&] {
                return MenuOpen(c) || c.IsLevelOver() || (c.phase() == LevelPhase::Play && c.IsStill());
            })) {
            tooLong = true;
            break;
        }
        if (!MenuOpen(c)) break;
        // Passing false forces a decline whatever the options say, since no shots are left to use
        // a continue on.
        takeContinue(false);
    }
    // A finished level may still have things moving, so it is given the rest of the budget to
    // settle. Running out here makes the outcome TooLong even though the menu was reached.
    if (!tooLong && c.IsLevelOver()) tooLong = !RunUntil(c, limit, [&] { return c.IsStill(); });

    const int level = result.level;
    // Running out of frames takes precedence over the phase. If no branch applies, the outcome
    // keeps its initial value.
    if (tooLong) {
        result.outcome = Outcome::TooLong;
    } else if (c.phase() == LevelPhase::WinMenu) {
        result.outcome = Outcome::Win;
    } else if (c.phase() == LevelPhase::LoseMenu) {
        result.outcome = Outcome::Lose;
    }
    result.score = c.CurrentScore;
    result.stars = result.outcome == Outcome::Win ? c.GetStar() : 0;
    // The shoot-ups have used up a winner's shots by now, so the number kept at the victory is
    // reported instead.
    result.shots = result.outcome == Outcome::Win ? c.ShotsLeftAtVictory() : c.ShotCounter();
    result.bubbles = static_cast<int>(c.board().getBubbleList()->size());
    result.birds = c.futureCurrentSquirrel;
    result.savedScore = LevelPlayerPrefs::GetScore(level);
    result.totalStars = LevelPlayerPrefs::GetTotalStars();
    result.maxUnlockedLevel = LevelPlayerPrefs::GetMaxUnlockedLevel();
    result.gems = ItemManager::Gems;
    result.frames = c.frame();
    // Comes after the last read from the controller, whose board and score are needed for the
    // result.
    c.OnDestroy();
    return result;
}

// The text is put together without escaping, which works because `how` is only ever set to gems,
// video or decline by Play.
std::string LevelReplay::ToJson(const Line& line) {
    if (line.kind == Line::Kind::Continue) {
        return "{\"continue\": \"" + line.how + "\", \"price\": " + std::to_string(line.price) +
               ", \"taken\": " + (line.taken ? "true" : "false") + ", \"shots\": " + std::to_string(line.shotsAdded) +
               "}";
    }
    // A shot that did not land gives null instead of a position, as the last landed one would
    // belong to an earlier shot.
    const std::string landed =
        line.landed ? "[" + std::to_string(line.x) + ", " + std::to_string(line.y) + "]" : std::string("null");
    return "{\"shot\": " + std::to_string(line.shot) + ", \"landed\": " + landed +
           ", \"popped\": " + std::to_string(line.popped) + ", \"dropped\": " + std::to_string(line.dropped) +
           ", \"birds\": " + std::to_string(line.birds) + ", \"bubbles\": " + std::to_string(line.bubbles) +
           ", \"score\": " + std::to_string(line.score) + "}";
}

// The saved score appears under the level's own preference key, so the name of that field changes
// with the level.
std::string LevelReplay::ToJson(const Result& result) {
    return std::string("{\"result\": \"") + OutcomeText(result.outcome) + "\", \"score\": " +
           std::to_string(result.score) + ", \"stars\": " + std::to_string(result.stars) +
           ", \"shots\": " + std::to_string(result.shots) + ", \"bubbles\": " + std::to_string(result.bubbles) +
           ", \"birds\": " + std::to_string(result.birds) + ", \"gems\": " + std::to_string(result.gems) +
           ", \"saved\": {\"" +
           LevelPlayerPrefs::GetScoreKey(result.level) + "\": " + std::to_string(result.savedScore) +
           ", \"TotalStars\": " + std::to_string(result.totalStars) +
           ", \"MaxUnlockedLevel\": " + std::to_string(result.maxUnlockedLevel) + "}}";
}
