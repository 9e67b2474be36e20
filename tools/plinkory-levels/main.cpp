// plinkory-levels: generates the game's level content and checks every level with the solver.
//
//   plinkory-levels --out DIR [--jobs N] [--seed N] [--report FILE] [--plot FILE] [--designs A-B]
//
// Writes into DIR the board files of the 4,041 designs (levels 1 .. 4000, the witch levels' second attacks
// 10100 .. 14000, the bonus board 100002), the level configuration, the score table and the treasure boxes; the
// same seed gives the same bytes on every run and machine. Every design is played by the solver with fixed seeds
// before its shots and stars are set; then, over the whole map, shots that stand out from both neighbours are
// smoothed and each witch level's stars are set from both of its attacks. Also writes a per-level report (CSV) and
// the difficulty curve (PNG).
// --designs A-B builds only those designs and writes only their board files (for trying changes).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DifficultyPlot.h"
#include "LevelReport.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    std::filesystem::path out;
    int jobs = 0;
    uint64_t seed = LevelCurve::SHIPPED_SEED;
    std::filesystem::path report = "docs/levels-report.csv";
    std::filesystem::path plot = "docs/difficulty.png";
    int firstDesign = 0;
    int lastDesign = 0;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "plinkory-levels: %s\n", message.c_str());
    return 2;
}

bool ParseNumber(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() + text.size() && out >= low && out <= high;
}

std::optional<std::string> ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return "missing value after " + flag;
        const std::string value = argv[++i];
        long long number = 0;
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--jobs") {
            if (!ParseNumber(value, 1, 1024, number)) return "bad --jobs " + value;
            options.jobs = static_cast<int>(number);
        } else if (flag == "--seed") {
            if (!ParseNumber(value, 0, 9223372036854775807LL, number)) return "bad --seed " + value;
            options.seed = static_cast<uint64_t>(number);
        } else if (flag == "--report") {
            options.report = value;
        } else if (flag == "--plot") {
            options.plot = value;
        } else if (flag == "--designs") {
            const size_t dash = value.find('-');
            long long first = 0;
            long long last = 0;
            if (dash == std::string::npos || !ParseNumber(value.substr(0, dash), 1, 200000, first) ||
                !ParseNumber(value.substr(dash + 1), first, 200000, last))
                return "bad --designs " + value + " (expected A-B)";
            options.firstDesign = static_cast<int>(first);
            options.lastDesign = static_cast<int>(last);
        } else {
            return "unknown argument " + flag;
        }
    }
    if (options.out.empty()) return "--out DIR is required";
    return std::nullopt;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(file);
}

std::string BoardFileName(int design) { return "config_level_data_" + std::to_string(design) + ".csv"; }

/// Board files of designs that are no longer made (older starter tables) would still be found by name.
void RemoveStaleBoards(const std::filesystem::path& out, const std::vector<int>& designs) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(out, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("config_level_data_", 0) != 0) continue;
        bool made = false;
        for (int d : designs) made = made || name == BoardFileName(d);
        if (!made) std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto error = ParseArguments(argc, argv, options)) return Fail(*error);
    const auto started = std::chrono::steady_clock::now();
    engine::Log::SetMinLevel(engine::LogLevel::Error);

    UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks == nullptr) return Fail("the unlock tables are not available");
    unlocks->Initialize();
    const LevelCurve curve(LevelCurve::RulesOf(*unlocks), options.seed);
    const LevelBuilder builder(curve);

    std::vector<int> designs;
    for (int design : LevelCurve::Designs())
        if (options.firstDesign == 0 || (design >= options.firstDesign && design <= options.lastDesign))
            designs.push_back(design);
    if (designs.empty()) return Fail("no design in the range given");

    const int jobs = options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<BuiltLevel> built(designs.size());
    std::atomic<size_t> next{0};
    std::atomic<int> done{0};
    std::mutex progress;
    auto work = [&] {
        for (;;) {
            // The latest designs take longest: start with them so the threads finish together.
            const size_t i = next.fetch_add(1);
            if (i >= designs.size()) return;
            const size_t at = designs.size() - 1 - i;
            built[at] = builder.Build(designs[at]);
            const int count = ++done;
            if (count % 250 == 0 || count == static_cast<int>(designs.size())) {
                std::lock_guard lock(progress);
                std::fprintf(stderr, "plinkory-levels: %d of %zu designs\n", count, designs.size());
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();

    int failed = 0;
    for (const BuiltLevel& level : built) {
        if (level.verified) continue;
        ++failed;
        std::fprintf(stderr, "plinkory-levels: design %d could not be won by the solver\n", level.plan.design);
    }
    if (failed > 0) return Fail(std::to_string(failed) + " designs failed; nothing written");

    // What only the whole map settles: shots against the neighbours, a witch level's two attacks together.
    const bool whole = options.firstDesign == 0;
    std::string settled;
    if (whole) {
        std::map<int, BuiltLevel*> byDesign;
        for (BuiltLevel& level : built) byDesign[level.plan.design] = &level;
        std::vector<BuiltLevel*> map;
        for (int l = 1; l <= LevelCurve::LAST_DESIGNED_LEVEL; ++l) map.push_back(byDesign.at(l));
        const std::vector<int> smoothed = LevelBuilder::SmoothShots(map, curve.rules().gateLevels);
        std::vector<double> before;
        std::vector<double> after;
        for (int l = LevelCurve::WITCH_GAP; l <= LevelCurve::LAST_DESIGNED_LEVEL; l += LevelCurve::WITCH_GAP) {
            BuiltLevel& first = *byDesign.at(l);
            const BuiltLevel& second = *byDesign.at(LevelCurve::SECOND_ATTACK_OFFSET + l);
            const int alone = first.stars[2];
            if (!LevelBuilder::FinishWitchLevel(first, second)) continue;
            // The new three-star mark is the median of the combined games.
            before.push_back(static_cast<double>(first.stars[2]) / std::max(1, alone));
            after.push_back(1.0);
        }
        double ratio = 0.0;
        for (double r : before) ratio += r;
        settled = "shots smoothed on " + std::to_string(smoothed.size()) + " levels; witch levels: the median score of "
                  "both attacks is " + std::to_string(before.empty() ? 0.0 : ratio / before.size()).substr(0, 4) +
                  " times the first attack's three-star mark (the old mark), now the mark itself\n";
    }

    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    for (const BuiltLevel& level : built)
        if (!WriteFile(options.out / BoardFileName(level.plan.design), level.boardText))
            return Fail("cannot write " + (options.out / BoardFileName(level.plan.design)).string());
    std::vector<int> designOf;
    if (whole) {
        RemoveStaleBoards(options.out, designs);
        std::vector<LevelRow> rows;
        for (const BuiltLevel& level : built)
            if (!level.plan.bonus)
                rows.push_back({level.plan.design, level.birds, level.balls, level.stars, level.plan.difficulty});
        // The design every map level plays, through the game's own folding above 10000.
        const std::vector<int> replays = LevelTables::ChooseReplays(rows);
        designOf.assign(LevelTables::LAST_MAP_LEVEL + 1, 0);
        for (int l = 1; l <= LevelTables::LAST_MAP_LEVEL; ++l)
            designOf[static_cast<size_t>(l)] = replays[static_cast<size_t>(GlobalData::GetMaxSupportedLevel(l))];
        if (!WriteFile(options.out / "config_level_config.csv", LevelTables::LevelConfig(rows)) ||
            !WriteFile(options.out / "config_high_score_rules.csv", LevelTables::ScoreRulesText()) ||
            !WriteFile(options.out / "config_achievement_boxes.csv", LevelTables::AchievementBoxes()))
            return Fail("cannot write the tables into " + options.out.string());
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!LevelReport::WriteCsv(options.report, built)) return Fail("cannot write " + options.report.string());
    if (whole && !DifficultyPlot::Save(options.plot, built, designOf))
        return Fail("cannot write " + options.plot.string());
    std::printf("%s%s", LevelReport::Summary(built, seconds, jobs).c_str(), settled.c_str());
    return 0;
}
