// plinkory-replay: plays shots with the game's own code and prints what each did.
//
//   plinkory-replay --board FILE [--assets DIR] [--seed N] --shot X,Y[:COLOUR] ... [--shots N]
//   plinkory-replay --level N [--assets DIR] [--seed S] [--data-dir DIR] [--gems G] --shot X,Y[:COLOUR] ...
//                   [--continue gems|video|decline]
//
// Board mode plays one board file through the game's level controller, handed the board alone (no level data):
// each shot aims from the launcher at the world point (X, Y), with the loaded bubble forced to COLOUR when given
// (a colour 1-10 or a booster 19-24; otherwise the board deals it), and runs frames until the board is still. One
// JSON line per shot, then the result ("lose" when the shots, by default one per --shot, are used up with bubbles
// left). FILE is looked up as given, then under DIR (with .txt, .csv or .tsv). A board that yields no bubble is
// refused.
//
// Level mode plays level N as the game does, on the level data under DIR (default: the packaged assets): its
// configuration row and board file, its shot count, its kind, free boosts, scoring, the victory or defeat
// sequence. Each shot line adds the score so far; at a defeat, while scripted shots remain, the continue is taken
// as --continue says (one line each; without it, or when it cannot be paid, the player declines). The last line
// has the result, "score", "stars", the shots left ("shots": at a win, those turned into points) and what the
// saved progress holds afterwards. The level is unlocked first, as the tester tool's level jump does. Progress
// and gems are kept in --data-dir (in memory without it); --gems sets the gems held before the level.
//
// Bad arguments, an unreadable board or a level that cannot start: one line on stderr and exit code 2.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Controller/LevelReplay.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ReplayBoardFile.h"
#include "Scripts/ItemManager.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

struct ReplayOptions {
    std::string board;
    std::optional<int> level;
    std::string assets;
    std::string dataDir;
    unsigned long long seed = 0;
    std::vector<LevelReplay::Shot> shots;
    std::optional<int> shotCount;
    std::optional<int> gems;
    std::optional<LevelReplay::ContinueChoice> continueChoice;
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

bool ParseShot(const std::string& text, LevelReplay::Shot& shot) {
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
        } else if (flag == "--level") {
            long long level = 0;
            if (!ParseInt(value, 1, GlobalData::MAX_MAP_LEVEL, level)) return "bad --level " + value;
            options.level = static_cast<int>(level);
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--data-dir") {
            if (value.empty()) return "bad --data-dir";
            options.dataDir = value;
        } else if (flag == "--seed") {
            long long seed = 0;
            if (!ParseInt(value, 0, 9223372036854775807LL, seed)) return "bad --seed " + value;
            options.seed = static_cast<unsigned long long>(seed);
        } else if (flag == "--shot") {
            LevelReplay::Shot shot;
            if (!ParseShot(value, shot)) return "bad --shot " + value + " (expected X,Y or X,Y:COLOUR)";
            options.shots.push_back(shot);
        } else if (flag == "--shots") {
            long long count = 0;
            if (!ParseInt(value, 0, 100000, count)) return "bad --shots " + value;
            options.shotCount = static_cast<int>(count);
        } else if (flag == "--gems") {
            long long gems = 0;
            if (!ParseInt(value, 0, 1000000000, gems)) return "bad --gems " + value;
            options.gems = static_cast<int>(gems);
        } else if (flag == "--continue") {
            if (value == "gems") {
                options.continueChoice = LevelReplay::ContinueChoice::Gems;
            } else if (value == "video") {
                options.continueChoice = LevelReplay::ContinueChoice::Video;
            } else if (value == "decline") {
                options.continueChoice = LevelReplay::ContinueChoice::Decline;
            } else {
                return "bad --continue " + value + " (expected gems, video or decline)";
            }
        } else {
            return "unknown argument " + flag;
        }
    }
    if (options.board.empty() == !options.level.has_value()) return "give either --board FILE or --level N";
    if (options.shots.empty()) return "at least one --shot X,Y is required";
    if (options.level) {
        if (options.shotCount) return "--shots is for --board (a level has its own shots)";
    } else if (options.continueChoice || options.gems || !options.dataDir.empty()) {
        return "--continue, --gems and --data-dir are for --level";
    }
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

int ReplayBoard(const ReplayOptions& options) {
    BoardLayout layout;
    std::string error;
    if (!ReplayBoardFile::Read(ResolveBoard(options), layout, error)) return Fail(error);

    engine::Random::Seed(options.seed);
    LevelSetup setup;
    setup.layout = layout;
    setup.shots = options.shotCount.value_or(static_cast<int>(options.shots.size()));
    setup.birds = BubbleBoard::CountSquirrel(layout);
    setup.victorySteps = false;
    GameplayControllerDef def;
    def.setup = std::move(setup);
    GameplayController session(def);
    if (!session.Start()) return Fail("the board " + options.board + " yields no bubble");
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
                    session.futureCurrentSquirrel, board.getBubbleList()->size());
    }
    std::printf("{\"result\": \"%s\", \"bubbles\": %zu, \"birds\": %d}\n", ResultText(session.result()),
                board.getBubbleList()->size(), session.futureCurrentSquirrel);
    return 0;
}

int ReplayLevel(const ReplayOptions& options) {
    namespace fs = std::filesystem;
    const fs::path assets = options.assets.empty() ? fs::path(PLINKORY_ASSETS_DIR) : fs::path(options.assets);
    std::error_code ec;
    if (!fs::is_directory(assets, ec)) return Fail("no assets folder " + assets.string());
    engine::Resources::SetAssetsDir(assets);
    // The store's key comes from the level data's folder when it has one, else from the packaged settings.
    const fs::path key = assets / engine::ObscuredPrefs::SETTINGS_ASSET;
    engine::ObscuredPrefs::LoadKeyFromSettings(fs::is_regular_file(key, ec) ? key.string()
                                                                             : engine::ObscuredPrefs::DefaultSettingsPath());
    if (!options.dataDir.empty()) {
        if (!engine::PlayerPrefs::Open(options.dataDir)) return Fail("cannot open data folder " + options.dataDir);
    } else {
        engine::PlayerPrefs::OpenInMemory();
    }

    GlobalData::LoadLevelData(false);
    UnlockManager::Instance()->Initialize();
    GlobalData::SetCurrentLevel(*options.level);
    LevelPlayerPrefs::SetUnlock(*options.level);
    ItemManager* items = ItemManager::Instance();
    if (options.gems && items != nullptr) items->SetGems(*options.gems);

    engine::Random::Seed(options.seed);
    LevelReplay::Options play;
    play.shots = options.shots;
    play.continueChoice = options.continueChoice.value_or(LevelReplay::ContinueChoice::Decline);
    const LevelReplay::Result result = LevelReplay::Play(play);
    if (result.outcome == LevelReplay::Outcome::NotStarted)
        return Fail("level " + std::to_string(*options.level) + " cannot start (no configuration row or board file)");
    for (const LevelReplay::Line& line : result.lines) std::printf("%s\n", LevelReplay::ToJson(line).c_str());
    std::printf("%s\n", LevelReplay::ToJson(result).c_str());
    if (ItemManager::HasInstance()) ItemManager::Instance()->Save();
    engine::PlayerPrefs::Close();
    return result.outcome == LevelReplay::Outcome::TooLong ? Fail("the level did not end within its frame budget") : 0;
}

}  // namespace

int main(int argc, char** argv) {
    ReplayOptions options;
    if (auto error = ParseArguments(argc, argv, options)) return Fail(*error);
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    return options.level ? ReplayLevel(options) : ReplayBoard(options);
}
