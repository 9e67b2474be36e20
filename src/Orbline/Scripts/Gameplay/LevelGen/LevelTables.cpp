#include "Orbline/Scripts/Gameplay/LevelGen/LevelTables.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"

namespace {

constexpr int DESIGNED = LevelCurve::LAST_DESIGNED_LEVEL;
/// Neighbouring levels replay designs at least this far apart.
constexpr int MIN_APART = 20;

enum class Sort { Witch, Dragon, Plain };

Sort SortOf(int level) {
    if (level % LevelCurve::WITCH_GAP == 0) return Sort::Witch;
    if (level % LevelCurve::DRAGON_GAP == 0) return Sort::Dragon;
    return Sort::Plain;
}

/// A stride through `n` designs that visits each once per round and lands far from the last one.
int Stride(int n) {
    int a = std::max(1, static_cast<int>(n * 0.381966));
    while (std::gcd(a, n) != 1) ++a;
    return a;
}

std::vector<int> BuildReplays() {
    std::map<Sort, std::vector<int>> designs;
    for (int d = LevelTables::FIRST_REPLAYED_DESIGN; d <= DESIGNED; ++d) designs[SortOf(d)].push_back(d);
    std::map<Sort, int> seen;
    std::vector<int> replays(static_cast<size_t>(LevelTables::LAST_PLAIN_LEVEL + 1), 0);
    for (int level = 1; level <= DESIGNED; ++level) replays[static_cast<size_t>(level)] = level;
    for (int level = LevelTables::FIRST_REPLAYED_LEVEL; level <= LevelTables::LAST_PLAIN_LEVEL; ++level) {
        const Sort sort = SortOf(level);
        const std::vector<int>& pool = designs[sort];
        const int n = static_cast<int>(pool.size());
        const int i = seen[sort]++;
        const long long at = (static_cast<long long>(i) * Stride(n) + n / 3) % n;
        replays[static_cast<size_t>(level)] = pool[static_cast<size_t>(at)];
    }
    // Where two sorts meet, two neighbours may still land close: trade with a later level of the same sort.
    for (int level = DESIGNED; level < LevelTables::LAST_PLAIN_LEVEL; ++level) {
        int& next = replays[static_cast<size_t>(level + 1)];
        for (int tries = 0; tries < 50 && std::abs(replays[static_cast<size_t>(level)] - next) < MIN_APART; ++tries) {
            const int step = SortOf(level + 1) == Sort::Plain ? 7 : SortOf(level + 1) == Sort::Dragon ? 60 : 300;
            const int other = level + 1 + step * (tries + 1);
            if (other > LevelTables::LAST_PLAIN_LEVEL) break;
            std::swap(next, replays[static_cast<size_t>(other)]);
        }
    }
    return replays;
}

void AppendRow(std::string& text, int& number, int level, const LevelRow& row, int starOne) {
    text += std::to_string(++number) + ',' + std::to_string(level) + ',' + std::to_string(row.birds) + ',' +
            std::to_string(row.balls) + ',' + std::to_string(starOne) + ',' + std::to_string(row.stars[1]) + ',' +
            std::to_string(row.stars[2]) + '\n';
}

}  // namespace

int LevelTables::ReplayedDesign(int level) {
    static const std::vector<int> replays = BuildReplays();
    if (level < 1 || level > LAST_PLAIN_LEVEL) return 0;
    return replays[static_cast<size_t>(level)];
}

int LevelTables::ReplayedSecondAttack(int row) {
    return LevelCurve::SECOND_ATTACK_OFFSET + ReplayedDesign(row - LevelCurve::SECOND_ATTACK_OFFSET);
}

std::string LevelTables::LevelConfig(const std::vector<LevelRow>& designed) {
    std::map<int, LevelRow> rows;
    for (const LevelRow& row : designed) rows[row.level] = row;
    std::string text = "version," + std::to_string(VERSION) + '\n';
    int number = 0;
    for (int level = 1; level <= LAST_PLAIN_LEVEL; ++level) {
        if (level <= DESIGNED) {
            const LevelRow& row = rows.at(level);
            AppendRow(text, number, level, row, row.stars[0]);
        } else {
            // A replayed level carries its design's birds, shots and upper stars; its one-star column names the design.
            const int design = ReplayedDesign(level);
            AppendRow(text, number, level, rows.at(design), design);
        }
    }
    for (int level = LevelCurve::WITCH_GAP; level <= LAST_PLAIN_LEVEL; level += LevelCurve::WITCH_GAP) {
        const int key = LevelCurve::SECOND_ATTACK_OFFSET + level;
        if (level <= DESIGNED) {
            const LevelRow& row = rows.at(key);
            AppendRow(text, number, key, row, row.stars[0]);
        } else {
            const int design = ReplayedSecondAttack(key);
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
        const int box = (level - BOX_OFFSET) / BOX_GAP;
        // Rewards grow every 500 levels; every fifth box is a big one.
        int low = 5 + 5 * std::min(4, box / 25);
        if (box % 5 == 4) low *= 2;
        text += std::to_string(level) + ",Locked,Unlocked,Opening," + std::to_string(low) + ',' +
                std::to_string(low + 5) + ',' + std::to_string(low + 10) + '\n';
    }
    return text;
}
