/*
 * Turns the built levels into two texts: a CSV file with a row per design, and a console table
 * that averages the same figures over groups of a hundred designs. Both read the finished
 * BuiltLevel values and change nothing. Win rates in both are wins divided by LevelBuilder::GAMES,
 * so they range over 0 to 1 and not percent.
 */
#include "LevelReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelBuilder.h"
#include "Orbline/Scripts/Gameplay/LevelGen/ShapeTemplates.h"

namespace {

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The names are looked up by the enum's number, so they must stay in FillStyle's order, and a
// style added before Count needs its name here too.
const char* FillName(FillStyle fill) {
    static constexpr const char* NAMES[] = {"patches", "bands", "stripes", "rings", "chevrons"};
    const int i = static_cast<int>(fill);
    return i >= 0 && i < static_cast<int>(FillStyle::Count) ? NAMES[i] : "?";
}

// Joins the non-zero counts as name:count with spaces, not commas, so that they stay in one CSV
// column. A level with two rewards and no specials gives \"rewards:2\"; one with neither gives an
// empty field.
std::string Specials(const BuiltLevel& level) {
    std::string text;
    for (int k = 0; k < static_cast<int>(SpecialKind::Count); ++k) {
        const int count = level.specials[static_cast<size_t>(k)];
        if (count == 0) continue;
        if (!text.empty()) text += ' ';
        text += std::string(SpecialKindName(static_cast<SpecialKind>(k))) + ':' + std::to_string(count);
    }
    if (level.rewards > 0) text += std::string(text.empty() ? "" : " ") + "rewards:" + std::to_string(level.rewards);
    return text;
}

}  // namespace

const char* LevelReport::KindOf(const BuiltLevel& level) {
    // The order settles plans with several flags: a second attack that is also marked witch is
    // reported as \"second-attack\", and witch wins over dragon.
    const LevelPlan& plan = level.plan;
    if (plan.bonus) return "bonus";
    if (plan.secondAttack) return "second-attack";
    if (plan.witch) return "witch";
    if (plan.dragon) return "dragon";
    return "plain";
}

bool LevelReport::WriteCsv(const std::filesystem::path& path, const std::vector<BuiltLevel>& levels) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The 21 names must stay in step with the values streamed below, in the same order.
    file << "design,level,kind,breather,difficulty,shape,fill,rows,colours,birds,specials,balls,star1,star2,star3,"
            "solver_win_rate,average_shots,attempts,feature,least_balls,free_shots\n";
    for (const BuiltLevel& level : levels) {
        const LevelPlan& plan = level.plan;
        // The bonus board gets 0 for both `balls` and `least_balls`, whatever its level holds.
        file << plan.design << ',' << plan.level << ',' << KindOf(level) << ',' << (plan.breather ? 1 : 0) << ','
             << Fixed(plan.difficulty, 3) << ',' << ShapeTemplates::Name(plan.shape) << ',' << FillName(plan.fill)
             << ',' << level.layout.MapSizeY() << ',' << plan.palette.size() << ',' << level.birds << ','
             << Specials(level) << ',' << (plan.bonus ? 0 : level.balls) << ',' << level.stars[0] << ','
             << level.stars[1] << ',' << level.stars[2] << ','
             << Fixed(static_cast<double>(level.wins) / LevelBuilder::GAMES, 2) << ',' << Fixed(level.averageShots, 1)
             << ',' << level.attempts << ',' << plan.feature << ',' << (plan.bonus ? 0 : LevelBuilder::LeastBalls(level))
             << ',' << level.freeShots << '\n';
    }
    // A failed open or write leaves the stream in a failed state, so this one check also covers a
    // path that could not be opened.
    return static_cast<bool>(file);
}

std::string LevelReport::Summary(const std::vector<BuiltLevel>& levels, double seconds, int jobs) {
    std::string text = "plinkory-levels: " + std::to_string(levels.size()) + " designs in " + Fixed(seconds, 1) +
                       " s on " + std::to_string(jobs) + " threads\n";
    text += "levels     | solver win rate (mean, lowest) | shots used | Balls | spare | rows | colours | birds\n";
    auto line = [&](const std::string& label, const std::vector<const BuiltLevel*>& group) {
        // Skips groups without levels, so a run over a few designs prints only the hundreds it
        // touches, and the divisions by `n` below never see zero.
        if (group.empty()) return;
        double rate = 0.0, lowest = 1.0, used = 0.0, balls = 0.0, spare = 0.0, rows = 0.0, colours = 0.0, birds = 0.0;
        for (const BuiltLevel* l : group) {
            const double r = static_cast<double>(l->wins) / LevelBuilder::GAMES;
            rate += r;
            lowest = std::min(lowest, r);
            used += l->averageShots;
            balls += l->balls;
            // Spare is the mean of the levels' own ratios, not the ratio of the sums: 15 Balls for
            // 10 used (50%) and 44 for 40 (10%) give 30%, where the sums would give 18%. A level
            // with no shots used counts as 0.
            spare += l->averageShots > 0.0 ? (l->balls - l->averageShots) / l->averageShots : 0.0;
            rows += l->layout.MapSizeY();
            colours += static_cast<double>(l->plan.palette.size());
            birds += l->birds;
        }
        const double n = static_cast<double>(group.size());
        char row[200];
        std::snprintf(row, sizeof row,
                      "%-10s | %5.2f %5.2f                    | %10.1f | %5.1f | %4.0f%% | %4.1f | %7.1f | %5.1f\n",
                      label.c_str(), rate / n, lowest, used / n, balls / n, 100.0 * spare / n, rows / n, colours / n,
                      birds / n);
        text += row;
    };
    // Every hundred scans the whole list, so `levels` may come in any order. The upper bound is
    // open: 101 takes designs 101 to 200.
    for (int from = 1; from <= 4000; from += 100) {
        std::vector<const BuiltLevel*> group;
        for (const BuiltLevel& l : levels)
            if (!l.plan.secondAttack && !l.plan.bonus && l.plan.design >= from && l.plan.design < from + 100)
                group.push_back(&l);
        line(std::to_string(from) + "-" + std::to_string(from + 99), group);
    }
    // Second attacks are kept out of the hundreds above and get one row of their own, so they do
    // not shift those means.
    std::vector<const BuiltLevel*> second;
    for (const BuiltLevel& l : levels)
        if (l.plan.secondAttack) second.push_back(&l);
    line("2nd attack", second);
    for (const BuiltLevel& l : levels)
        if (l.plan.bonus)
            text += "bonus board: cleared in " + std::to_string(l.wins) + " of " + std::to_string(LevelBuilder::GAMES) +
                    " games, " + Fixed(l.averageShots, 1) + " shots on average\n";
    return text;
}
