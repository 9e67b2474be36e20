/*
 * Builds the level configuration, the score table and the treasure box list as comma-separated
 * text. LevelConfig asks ChooseReplays which design stands behind each level, writes the plain
 * levels and then the witch levels' second attacks, and numbers the rows in one run across both
 * passes. ChooseReplays is greedy: each choice depends on the level before it and on the uses
 * counted so far, so levels must be handled in ascending order. Nothing is kept between calls, and
 * the same rows give the same text.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"

namespace {

constexpr int DESIGNED = LevelCurve::LAST_DESIGNED_LEVEL;

enum class Sort { Witch, Dragon, Plain };

// The witch gap is tested first, so a level that both gaps divide counts as a witch level.
Sort SortOf(int level) {
    if (level % LevelCurve::WITCH_GAP == 0) return Sort::Witch;
    if (level % LevelCurve::DRAGON_GAP == 0) return Sort::Dragon;
    return Sort::Plain;
}

// starOne is passed apart from the row because a replayed level writes its design's number there
// instead of row.stars[0]. The number is raised before it is written, so the first row gets 1.
void AppendRow(std::string& text, int& number, int level, const LevelRow& row, int starOne) {
    text += std::to_string(++number) + ',' + std::to_string(level) + ',' + std::to_string(row.birds) + ',' +
            std::to_string(row.balls) + ',' + std::to_string(starOne) + ',' + std::to_string(row.stars[1]) + ',' +
            std::to_string(row.stars[2]) + '\n';
}

}  // namespace

std::vector<int> LevelTables::ChooseReplays(const std::vector<LevelRow>& designed) {
    std::map<int, double> difficulty;
    for (const LevelRow& row : designed) difficulty[row.level] = row.difficulty;
    // A design without a row counts as difficulty 0.0 instead of stopping the choice.
    auto of = [&](int design) {
        const auto it = difficulty.find(design);
        return it == difficulty.end() ? 0.0 : it->second;
    };
    std::map<Sort, std::vector<int>> pools;
    for (int d = FIRST_REPLAYED_DESIGN; d <= DESIGNED; ++d) pools[SortOf(d)].push_back(d);
    std::vector<int> replays(static_cast<size_t>(LAST_PLAIN_LEVEL + 1), 0);
    for (int level = 1; level <= DESIGNED; ++level) replays[static_cast<size_t>(level)] = level;
    std::vector<int> uses(static_cast<size_t>(DESIGNED + 1), 0);
    // Starting at -RECENT keeps the window from blocking a design that no replay has used yet.
    std::vector<int> lastUse(static_cast<size_t>(DESIGNED + 1), -RECENT);
    for (int level = FIRST_REPLAYED_LEVEL; level <= LAST_PLAIN_LEVEL; ++level) {
        // Each thousand above 4000 follows the last designed thousand: its climbs, dragons and breathers.
        const double target = of(DESIGNED - TOP_SPAN + 1 + (level - FIRST_REPLAYED_LEVEL) % TOP_SPAN);
        // For level 4001 this is design 4000 itself, so designs 3981 .. 4000 are ruled out there.
        const int previous = replays[static_cast<size_t>(level - 1)];
        int best = 0;
        double bestCost = 0.0;
        for (int design : pools[SortOf(level)]) {
            if (std::abs(design - previous) < MIN_APART) continue;
            if (level - lastUse[static_cast<size_t>(design)] < RECENT) continue;
            // A design used twice with a difficulty gap of 0.001 costs 0.009 and loses to an
            // unused one with a gap of 0.008.
            const double cost = std::abs(of(design) - target) + USE_COST * uses[static_cast<size_t>(design)];
            // The pools are in ascending order and the test is strict, so on equal cost the lowest
            // design number wins.
            if (best == 0 || cost < bestCost) {
                best = design;
                bestCost = cost;
            }
        }
        if (best == 0) best = pools[SortOf(level)].front();  // a pool too small for the window: never for ours
        replays[static_cast<size_t>(level)] = best;
        ++uses[static_cast<size_t>(best)];
        lastUse[static_cast<size_t>(best)] = level;
    }
    return replays;
}

std::string LevelTables::LevelConfig(const std::vector<LevelRow>& designed) {
    std::map<int, LevelRow> rows;
    for (const LevelRow& row : designed) rows[row.level] = row;
    const std::vector<int> replays = ChooseReplays(designed);
    std::string text = "version," + std::to_string(VERSION) + '\n';
    int number = 0;
    for (int level = 1; level <= LAST_PLAIN_LEVEL; ++level) {
        if (level <= DESIGNED) {
            // at() throws when a designed level has no row, so a hole in the input stops the table
            // instead of yielding zeros.
            const LevelRow& row = rows.at(level);
            AppendRow(text, number, level, row, row.stars[0]);
        } else {
            // A replayed level carries its design's birds, shots and upper stars; its one-star column names the design.
            const int design = replays[static_cast<size_t>(level)];
            AppendRow(text, number, level, rows.at(design), design);
        }
    }
    for (int level = LevelCurve::WITCH_GAP; level <= LAST_PLAIN_LEVEL; level += LevelCurve::WITCH_GAP) {
        // Second attacks sit at the offset plus the level. If level 4100 replays design 1300, row
        // 14100 takes its values from row 11300, so both attacks come from the same design.
        const int key = LevelCurve::SECOND_ATTACK_OFFSET + level;
        if (level <= DESIGNED) {
            const LevelRow& row = rows.at(key);
            AppendRow(text, number, key, row, row.stars[0]);
        } else {
            const int design = LevelCurve::SECOND_ATTACK_OFFSET + replays[static_cast<size_t>(level)];
            AppendRow(text, number, key, rows.at(design), design);
        }
    }
    return text;
}

std::vector<std::array<int, 4>> LevelTables::ScoreRules() {
    // Row r: the count r, then the combo reward for combo r, the drop reward step and the remaining-shot reward
    // step; all grow with the count.
    static constexpr int COMBO[] = {0, 10, 20, 30, 40, 60, 80, 100, 120, 150, 180, 210, 250, 300, 400};
    static constexpr int DROP[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 100, 120, 140, 160, 180, 200};
    static constexpr int SHOTS[] = {0, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260};
    std::vector<std::array<int, 4>> table;
    // The bound must equal the length of the three arrays; a longer table needs a new entry in
    // each of them.
    for (int r = 0; r < 15; ++r) table.push_back({r, COMBO[r], DROP[r], SHOTS[r]});
    return table;
}

std::string LevelTables::ScoreRulesText() {
    std::string text;
    for (const auto& row : ScoreRules())
        text += std::to_string(row[0]) + ',' + std::to_string(row[1]) + ',' + std::to_string(row[2]) + ',' +
                std::to_string(row[3]) + '\n';
    return text;
}

std::string LevelTables::AchievementBoxes() {
    std::string text = "Level,LockedAnim,UnlockedAnim,OpeningAnim,Gems1,Gems2,Gems3\n";
    for (int level = BOX_OFFSET; level <= LAST_MAP_LEVEL; level += BOX_GAP) {
        // Boxes count from 0: level 17 is box 0, level 37 box 1. The reward step stops growing at
        // box 100, which is level 2017.
        const int box = (level - BOX_OFFSET) / BOX_GAP;
        // Rewards grow every 500 levels; every fifth box is a big one.
        int low = 5 + 5 * std::min(4, box / 25);
        // Only the low reward doubles; the other two stay 5 and 10 above it. Box 29 at level 597
        // has low 10, doubled to 20, and so gives 20, 25 and 30.
        if (box % 5 == 4) low *= 2;
        text += std::to_string(level) + ",Locked,Unlocked,Opening," + std::to_string(low) + ',' +
                std::to_string(low + 5) + ',' + std::to_string(low + 10) + '\n';
    }
    return text;
}
