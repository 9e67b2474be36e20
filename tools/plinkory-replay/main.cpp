// plinkory-replay: plays shots on one board file with the game's own board code and prints what each did.
//
//   plinkory-replay --board FILE [--assets DIR] [--seed N] --shot X,Y[:COLOUR] ... [--shots N]
//
// Each shot aims from the launcher at the world point (X, Y), with the loaded bubble forced to COLOUR when given
// (a colour 1-10 or a booster 19-24; otherwise the board deals it), and runs frames until the board is still.
// One JSON line per shot, then the result. FILE is looked up as given, then under DIR (with .txt, .csv or .tsv).
// Bad arguments or an unreadable board: one line on stderr and exit code 2.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardSession.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "ReplayBoardFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

struct ReplayShot {
    BoardVec2 target;
    int colour = 0;
};

struct ReplayOptions {
    std::string board;
    std::string assets;
    unsigned long long seed = 0;
    std::vector<ReplayShot> shots;
    std::optional<int> shotCount;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "plinkory-replay: %s\n", message.c_str());
    return 2;
}

bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
}

bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() + text.size() && out >= low && out <= high;
}

bool ParseShot(const std::string& text, ReplayShot& shot) {
    std::string point = text;
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        point = text.substr(0, colon);
        long long colour = 0;
        if (!ParseInt(text.substr(colon + 1), 1, BubbleIds::SNAKE, colour)) return false;
        if (!BubbleIds::IsColour(static_cast<int>(colour)) && !BubbleIds::IsBooster(static_cast<int>(colour)))
            return false;
        shot.colour = static_cast<int>(colour);
    }
    const size_t comma = point.find(',');
    if (comma == std::string::npos) return false;
    return ParseFloat(point.substr(0, comma), shot.target.x) && ParseFloat(point.substr(comma + 1), shot.target.y);
}

std::optional<std::string> ParseArguments(int argc, char** argv, ReplayOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return "missing value after " + flag;
        const std::string value = argv[++i];
        if (flag == "--board") {
            options.board = value;
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--seed") {
            long long seed = 0;
            if (!ParseInt(value, 0, 9223372036854775807LL, seed)) return "bad --seed " + value;
            options.seed = static_cast<unsigned long long>(seed);
        } else if (flag == "--shot") {
            ReplayShot shot;
            if (!ParseShot(value, shot)) return "bad --shot " + value + " (expected X,Y or X,Y:COLOUR)";
            options.shots.push_back(shot);
        } else if (flag == "--shots") {
            long long count = 0;
            if (!ParseInt(value, 0, 100000, count)) return "bad --shots " + value;
            options.shotCount = static_cast<int>(count);
        } else {
            return "unknown argument " + flag;
        }
    }
    if (options.board.empty()) return "--board FILE is required";
    if (options.shots.empty()) return "at least one --shot X,Y is required";
    return std::nullopt;
}

std::string ResolveBoard(const ReplayOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_regular_file(options.board, ec) || options.assets.empty()) return options.board;
    for (const char* extension : {"", ".txt", ".csv", ".tsv"}) {
        const fs::path candidate = fs::path(options.assets) / (options.board + extension);
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return options.board;
}

const char* ResultText(LevelResult result) {
    switch (result) {
    case LevelResult::Win: return "win";
    case LevelResult::Lose: return "lose";
    default: return "open";
    }
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    if (auto error = ParseArguments(argc, argv, options)) return Fail(*error);

    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    BoardLayout layout;
    std::string error;
    if (!ReplayBoardFile::Read(ResolveBoard(options), layout, error)) return Fail(error);

    engine::Random::Seed(options.seed);
    BoardSessionDef def;
    def.layout = layout;
    def.shots = options.shotCount.value_or(static_cast<int>(options.shots.size()));
    BoardSession session(def);
    session.Start();
    session.RunUntilStill(true);

    const BubbleBoard& board = session.board();
    for (size_t i = 0; i < options.shots.size(); ++i) {
        if (session.result() != LevelResult::Open || !session.CanShoot()) break;
        const BoardStats before = board.stats;
        session.Shoot(options.shots[i].target, options.shots[i].colour);
        session.RunUntilStill(true);
        const BoardStats& after = board.stats;
        std::string landed = "null";
        if (after.shotsLanded > before.shotsLanded)
            landed = "[" + std::to_string(after.lastLandedX) + ", " + std::to_string(after.lastLandedY) + "]";
        std::printf("{\"shot\": %zu, \"landed\": %s, \"popped\": %d, \"dropped\": %d, \"birds\": %d, \"bubbles\": %zu}\n",
                    i + 1, landed.c_str(), after.popped - before.popped, after.dropped - before.dropped,
                    session.futureCurrentSquirrel(), board.getBubbleList()->size());
    }
    std::printf("{\"result\": \"%s\", \"bubbles\": %zu, \"birds\": %d}\n", ResultText(session.result()),
                board.getBubbleList()->size(), session.futureCurrentSquirrel());
    return 0;
}
