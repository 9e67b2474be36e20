#pragma once
// A scripted level: plays GlobalData's current level on a GameplayController as the game does (its row, its
// shots, its kind, free boosts, scoring, the victory or defeat sequence) with a list of aimed shots, taking the
// continue the script asks for at each defeat, and reports each shot, each continue and the end. The replay tool
// and the level tests run levels through it.
//
// A shot waits until the launcher can shoot, aims at its world point (with the loaded bubble forced to its code
// when one is given), and its report is taken when the board is still again. At a defeat, while scripted shots
// remain, the continue is taken as asked; otherwise (or when it cannot be paid) the player declines. After the
// last shot the level runs to its end (the win menu's last star, the lose menu) or, while shots and bubbles
// remain, stops there as "open".
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

class LevelReplay {
public:
    enum class ContinueChoice { Decline, Gems, Video };
    enum class Outcome { Open, Win, Lose, NotStarted, TooLong };

    struct Shot {
        BoardVec2 target{};
        int colour = 0;  ///< 0: the board deals it
    };

    struct Options {
        std::vector<Shot> shots;
        ContinueChoice continueChoice = ContinueChoice::Decline;
        /// Frames the whole level may take before it is given up (about 55 minutes of game time).
        int maxFrames = 200000;
        GameplayControllerDef def;
    };

    /// One line of the report.
    struct Line {
        enum class Kind { Shot, Continue } kind = Kind::Shot;
        // A shot.
        int shot = 0;
        bool landed = false;
        int x = 0;
        int y = 0;
        int popped = 0;
        int dropped = 0;
        int birds = 0;
        int bubbles = 0;
        int score = 0;
        // A continue.
        std::string how;
        int price = 0;
        bool taken = false;
        int shotsAdded = 0;
    };

    struct Result {
        Outcome outcome = Outcome::Open;
        std::vector<Line> lines;
        int level = 0;
        int score = 0;
        int stars = 0;
        int shots = 0;
        int bubbles = 0;
        int birds = 0;
        int savedScore = 0;
        int totalStars = 0;
        int maxUnlockedLevel = 0;
        /// Gems held at the end (continues spend them).
        int gems = 0;
        int frames = 0;
    };

    /// Plays the current level (GlobalData) with the script.
    static Result Play(const Options& options);

    /// The report as JSON lines, as the replay tool prints them.
    static std::string ToJson(const Line& line);
    static std::string ToJson(const Result& result);
    static const char* OutcomeText(Outcome outcome);
};
