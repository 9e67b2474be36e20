/*
 * Turns a design number and a seed into a LevelPlan: size, colours, birds, fill, shape, special
 * bubbles and shot margin. Plan first works out a difficulty, which most later choices scale with,
 * then adds the special bubbles and lets PlanFeature adjust the result for a newly opened booster.
 * Random choices come from generators seeded from the level or design number, so plans can be made
 * in any order and repeat exactly. Tilted and Easier derive variants from a finished plan for
 * LevelBuilder's search, and TargetShots gives the shot count it aims at.
 */
#include "Orbline/Scripts/Gameplay/LevelGen/LevelCurve.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelRandom.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"

namespace {

// Salts that keep the random draws of each decision apart.
enum Salt : uint64_t { DIFFICULTY = 1, PALETTE, SHAPE, FILL, SPECIALS, CARRIES, BREATHER, BONUS };

constexpr int MIN_ROWS = 5;
constexpr int MAX_ROWS = 24;
constexpr int MAX_BIRDS = 9;
/// Rows some shapes need to read as what they are.
int MinimumRows(ShapeKind shape) {
    switch (shape) {
    case ShapeKind::Letter: return 11;
    case ShapeKind::Heart:
    case ShapeKind::Rings:
    case ShapeKind::Hourglass: return 10;
    case ShapeKind::Diamonds:
    case ShapeKind::Arch:
    case ShapeKind::Arches:
    case ShapeKind::Cross:
    case ShapeKind::Fishbone: return 8;
    case ShapeKind::Diamond:
    case ShapeKind::Columns:
    case ShapeKind::Funnel:
    case ShapeKind::Bands:
    case ShapeKind::Lattice:
    case ShapeKind::Pyramid: return 7;
    default: return MIN_ROWS;
    }
}

// The result stays between 2 and 7, and Plan relies on that when it takes this many from seven
// colours. Level 30 gets 4 colours, or 3 as a breather; level 10 keeps 3 either way.
int ColourCount(int level, double difficulty, bool breather, bool hard) {
    if (level <= 4) return 2;
    int colours = level <= 15 ? 3 : level <= 50 ? 4 : level <= 200 ? 5 : 6;
    if (level > 800 && (difficulty > 0.9 || hard)) colours = 7;
    if (breather) colours = std::max(3, colours - 1);
    return colours;
}

}  // namespace

LevelCurve::LevelCurve(ContentRules rules, uint64_t seed) : _rules(std::move(rules)), _seed(seed) {}

ContentRules LevelCurve::RulesOf(const UnlockManager& unlocks) {
    ContentRules rules;
    rules.newBalls = unlocks.newBalls;
    // Without a boost map the list stays empty, and no level is then built around a booster.
    if (unlocks.boostUnlockMap)
        for (const auto& [boost, level] : unlocks.boostUnlockMap->Entries()) rules.boosts.emplace_back(boost, level);
    rules.gateLevels = unlocks.gateLevels;
    return rules;
}

// The order is first attacks by level, then the second attacks of the witch levels, then the bonus
// board. A second attack is its level number plus an offset, which Plan takes off again.
std::vector<int> LevelCurve::Designs() {
    std::vector<int> designs;
    for (int level = 1; level <= LAST_DESIGNED_LEVEL; ++level) designs.push_back(level);
    for (int level = WITCH_GAP; level <= LAST_DESIGNED_LEVEL; level += WITCH_GAP)
        designs.push_back(SECOND_ATTACK_OFFSET + level);
    designs.push_back(BONUS_BOARD);
    return designs;
}

// BLACK_STONE counts as Iron while STONE_BUBBLE counts as Stone, so the two must not be mixed up.
SpecialKind LevelCurve::KindOf(BubbleType type) {
    switch (type) {
    case BubbleType::THUNDERBALL: return SpecialKind::Thunder;
    case BubbleType::BLACK_STONE: return SpecialKind::Iron;
    case BubbleType::FROST_BUBBLE: return SpecialKind::Frost;
    case BubbleType::STAR_BUBBLE: return SpecialKind::Changing;
    case BubbleType::SKELETON_BUBBLE: return SpecialKind::MinusOne;
    case BubbleType::STONE_BUBBLE: return SpecialKind::Stone;
    case BubbleType::MUSHROOM: return SpecialKind::Mushroom;
    case BubbleType::SMILEY_BUBBLE: return SpecialKind::PlusOne;
    }
    // Reached only by a value that matches none of the cases above.
    return SpecialKind::Iron;
}

// The rules need not be sorted: the smallest matching level wins. 0 means the kind is never
// introduced, and Carries then refuses it everywhere.
int LevelCurve::IntroductionLevel(SpecialKind kind) const {
    int first = 0;
    for (const NewBall& ball : _rules.newBalls)
        if (KindOf(ball.bubbleType) == kind && (first == 0 || ball.Level < first)) first = ball.Level;
    return first;
}

bool LevelCurve::Carries(int level, SpecialKind kind) const {
    const int intro = IntroductionLevel(kind);
    if (intro == 0 || level < intro) return false;
    // A kind listed again at a later level is certain to appear there too, whatever the period
    // says.
    for (const NewBall& ball : _rules.newBalls)
        if (ball.Level == level && KindOf(ball.bubbleType) == kind) return true;
    const int since = level - intro;
    // Often right after its introduction, then now and again for good.
    const int period = since <= 60 ? RETURN_PERIOD : RETURN_PERIOD + 2;
    if (since % period == 0) return true;
    // Multiplying the level by 16 leaves room for the kind, so each pair of level and kind has its
    // own key as long as kind values stay below 16.
    LevelRandom r(LevelRandom::Mix(_seed, CARRIES, static_cast<uint64_t>(level) * 16 + static_cast<uint64_t>(kind)));
    return r.Chance(0.12);
}

double LevelCurve::Difficulty(int level, bool& breather) const {
    LevelRandom r(LevelRandom::Mix(_seed, DIFFICULTY, static_cast<uint64_t>(level)));
    // A slow rise over all designed levels ...
    double d = std::log(1.0 + level / 40.0) / std::log(1.0 + LAST_DESIGNED_LEVEL / 40.0);
    // ... a climb inside each region of 20 towards its dragon ...
    const int inRegion = (level - 1) % DRAGON_GAP;
    // The first level of a region gets -0.06 and the last one +0.06, so difficulty drops back when
    // a new region begins.
    d += -0.06 + 0.12 * inRegion / (DRAGON_GAP - 1);
    if (level % DRAGON_GAP == 0) d += 0.06;
    if (level % WITCH_GAP == 0) d += 0.05;
    // ... and a breather after each dragon and now and then.
    LevelRandom b(LevelRandom::Mix(_seed, BREATHER, static_cast<uint64_t>(level)));
    // With regions of 20, levels 21 and 22 are breathers for certain. A dragon level and the first
    // four levels never are.
    breather = level > 4 && level % DRAGON_GAP != 0 && (inRegion <= 1 || b.Chance(0.12));
    if (breather) d -= 0.1;
    // A draw of 0.5 adds nothing, and one of 0.75 adds 0.015.
    d += (r.Unit() - 0.5) * 0.06;
    return std::clamp(d, 0.0, 1.2);
}

ShapeKind LevelCurve::PickShape(int level, int rows, bool secondAttack) const {
    // Each region walks its own shuffled order of shapes, so that neighbours never repeat one.
    const int region = (level - 1) / DRAGON_GAP;
    std::vector<ShapeKind> order;
    for (int s = 0; s < static_cast<int>(ShapeKind::Count); ++s) order.push_back(static_cast<ShapeKind>(s));
    // All levels of a region seed the same shuffle and differ only in where they start. The second
    // attack gets a different key and so its own order.
    LevelRandom r(LevelRandom::Mix(_seed, SHAPE, static_cast<uint64_t>(region) * 2 + (secondAttack ? 1 : 0)));
    r.Shuffle(order);
    const int start = (level - 1) % DRAGON_GAP;
    for (size_t i = 0; i < order.size(); ++i) {
        // Level 27 starts at position 6 of its region's order and moves on, wrapping round at the
        // end, until a shape fits the rows.
        const ShapeKind shape = order[(static_cast<size_t>(start) + i) % order.size()];
        if (MinimumRows(shape) <= rows) return shape;
    }
    return ShapeKind::Block;
}

// One generator serves all kinds in enum order, so a new kind, or another number of draws for one,
// shifts the counts of the kinds after it.
void LevelCurve::PlanSpecials(LevelPlan& plan) const {
    LevelRandom r(LevelRandom::Mix(_seed, SPECIALS, static_cast<uint64_t>(plan.design)));
    const double d = plan.difficulty;
    for (int k = 0; k < static_cast<int>(SpecialKind::Count); ++k) {
        const SpecialKind kind = static_cast<SpecialKind>(k);
        if (!Carries(plan.level, kind)) continue;
        bool introduced = false;
        for (const NewBall& ball : _rules.newBalls)
            introduced = introduced || (ball.Level == plan.level && KindOf(ball.bubbleType) == kind);
        int count = 0;
        // Introductions use fixed counts so that the new bubble is sure to be seen. Otherwise
        // difficulty widens the range: at 0.5, Thunder gets 1 + Below(3) and Stone 2 + 2 *
        // Below(2), so stones keep an even count.
        switch (kind) {
        case SpecialKind::Mushroom: count = introduced ? 2 : 1 + (r.Chance(d) ? 1 : 0); break;
        case SpecialKind::Thunder: count = introduced ? 4 : 1 + r.Below(2 + static_cast<int>(d * 2)); break;
        case SpecialKind::Stone: count = introduced ? 4 : 2 + 2 * r.Below(1 + static_cast<int>(d * 2)); break;
        case SpecialKind::PlusOne: count = introduced ? 4 : 1 + r.Below(3); break;
        default: count = introduced ? 6 : 2 + r.Below(2 + static_cast<int>(d * 4)); break;
        }
        plan.specials.push_back({kind, count});
        // If two kinds are introduced at once, the later one in enum order names the feature.
        if (introduced) plan.feature = "bubble:" + std::string(SpecialKindName(kind));
    }
}

// Runs after everything else in Plan, because it overrides shape, rows, fill, margin and feature
// text already chosen. Only the first attack of a level is adjusted.
void LevelCurve::PlanFeature(LevelPlan& plan) const {
    if (plan.secondAttack) return;
    for (const auto& [boost, level] : _rules.boosts) {
        if (level != plan.level) continue;
        plan.feature = "booster:" + Zorv::ZorvEnum::ToText(boost);
        switch (boost) {
        case BoostType::Bomb:  // a tangle of small patches a bomb blasts open
            plan.shape = ShapeKind::Block;
            plan.fill = FillStyle::Patches;
            plan.patchMin = 1;
            plan.patchMax = 2;
            // `max` only raises the noise; a plan that is already noisier keeps its own value.
            plan.noise = std::max(plan.noise, 0.2);
            break;
        case BoostType::Magic:  // pairs everywhere: a magic bubble makes any pair a group
            plan.fill = FillStyle::Patches;
            plan.patchMin = 2;
            plan.patchMax = 2;
            break;
        case BoostType::Arrow:  // birds high up behind the legs of an arch: bank shots the long aim guide shows
            plan.shape = ShapeKind::Arch;
            plan.rows = std::max(plan.rows, 9);
            plan.birdLayerMin = std::max(plan.birdLayerMin, 1);
            break;
        case BoostType::PlusBalls:  // tight on shots
            // A margin of 0.9 becomes 0.65, and the floor of 0.2 leaves some spare shots however
            // small the margin was.
            plan.margin = std::max(0.2, plan.margin - 0.25);
            plan.extraShots = 0;
            break;
        case BoostType::Fireball:  // tall columns a fireball burns through
        case BoostType::Snake:     // a climb the snake eats its way up
            plan.shape = ShapeKind::Columns;
            plan.rows = std::max(plan.rows, 12);
            plan.birdLayerMin = std::max(plan.birdLayerMin, 2);
            break;
        case BoostType::ThreeBubbles:  // one colour more: the third slot keeps the right one at hand
            if (plan.palette.size() < 7) {
                // Adds the lowest colour not yet in use, then stops: {1, 3, 4} becomes {1, 2, 3,
                // 4}. A palette with all seven colours stays as it is.
                for (int c = 1; c <= 7; ++c) {
                    if (std::find(plan.palette.begin(), plan.palette.end(), c) == plan.palette.end()) {
                        plan.palette.push_back(c);
                        break;
                    }
                }
                std::sort(plan.palette.begin(), plan.palette.end());
            }
            break;
        default: break;
        }
    }
}

LevelPlan LevelCurve::PlanBonus() const {
    LevelPlan plan;
    plan.design = BONUS_BOARD;
    // Level 0 matches no booster, since LevelBuilder::SetupFor asks for a level above 0.
    plan.level = 0;
    plan.bonus = true;
    plan.difficulty = 0.3;
    plan.rows = 14;
    plan.ceilingFull = true;
    plan.palette = {1, 2, 3, 4, 5};
    plan.birds = 0;
    plan.noise = 0.05;
    plan.patchMin = 3;
    plan.patchMax = 6;
    plan.fill = FillStyle::Patches;
    plan.shape = ShapeKind::Block;
    // Calibrate does not read margin or extra shots for a bonus board; it sets an unlimited supply
    // instead.
    plan.margin = 0.0;
    plan.extraShots = 0;
    plan.seed = LevelRandom::Mix(_seed, BONUS);
    plan.feature = "bonus";
    return plan;
}

// The steps build on each other: difficulty sets the size, the size limits the shape, and the
// specials and feature come last.
LevelPlan LevelCurve::Plan(int design) const {
    if (design == BONUS_BOARD) return PlanBonus();
    LevelPlan plan;
    plan.design = design;
    plan.secondAttack = IsSecondAttack(design);
    plan.level = plan.secondAttack ? design - SECOND_ATTACK_OFFSET : design;
    const int level = plan.level;
    plan.dragon = level % DRAGON_GAP == 0;
    plan.witch = level % WITCH_GAP == 0;
    plan.seed = LevelRandom::Mix(_seed, static_cast<uint64_t>(design));
    LevelRandom r(plan.seed);

    double d = Difficulty(level, plan.breather);
    // Added after Difficulty has clamped its result, so a second attack can go slightly above 1.2.
    // Several formulas below therefore cap the value themselves.
    if (plan.secondAttack) d += 0.06;
    plan.difficulty = d;

    // Size.
    if (level <= 4) {
        plan.rows = level <= 2 ? 5 : 6;
    } else {
        // A difficulty of 0.6 gives 6 + 8 = 14 rows, or 15 on a dragon level that is not a witch
        // level, before the random row more or less.
        plan.rows = 6 + static_cast<int>(std::lround(d * 13.0)) + (plan.dragon ? 1 : 0) + (plan.witch ? 1 : 0);
        plan.rows += r.Range(-1, 1);
        if (plan.secondAttack) plan.rows -= 1;
    }
    plan.rows = std::clamp(plan.rows, MIN_ROWS, MAX_ROWS);
    plan.ceilingFull = r.Chance(0.5);

    // Colours: levels 1 to 4 only 1 and 2, whose tutorials force those colours.
    const int colours = ColourCount(level, d, plan.breather, plan.dragon || plan.secondAttack);
    if (level <= 4) {
        plan.palette = {1, 2};
    } else {
        // The palette has its own generator, so changing how colours are drawn leaves the other
        // choices of the level alone.
        LevelRandom p(LevelRandom::Mix(_seed, PALETTE, static_cast<uint64_t>(design)));
        std::vector<int> all = {1, 2, 3, 4, 5, 6, 7};
        p.Shuffle(all);
        plan.palette.assign(all.begin(), all.begin() + colours);
        std::sort(plan.palette.begin(), plan.palette.end());
    }

    // Birds, and how deep inside they sit.
    static constexpr int EARLY_BIRDS[] = {1, 3, 2, 2};
    if (level <= 4) {
        plan.birds = EARLY_BIRDS[level - 1];
    } else {
        // At a difficulty of 0.6 this makes 1 + 3 = 4 birds, and a breather has 3.
        plan.birds = 1 + static_cast<int>(std::lround(d * 4.5)) + (plan.dragon ? 1 : 0) + (plan.witch ? 1 : 0);
        if (plan.breather) plan.birds = std::max(1, plan.birds - 1);
    }
    plan.birds = std::clamp(plan.birds, 1, MAX_BIRDS);
    // At 0.6 the birds sit in layers 1 to 3. The upper bound is built on the lower one, so the
    // range always spans at least two layers.
    plan.birdLayerMin = std::min(3, static_cast<int>(d * 2.6));
    plan.birdLayerMax = plan.birdLayerMin + 1 + static_cast<int>(d * 2.5);

    // Fill: big regular patterns early, small patches and more stray colours later.
    plan.noise = level <= 4 ? 0.0 : 0.02 + 0.2 * std::min(d, 1.0);
    // At 0.6 patches hold 2 to 4; below 0.35 the lower bound is 3. The lower bound never passes
    // the upper one.
    plan.patchMax = std::max(2, 6 - static_cast<int>(std::lround(d * 3.0)));
    plan.patchMin = std::min(plan.patchMax, d < 0.35 ? 3 : 2);
    LevelRandom f(LevelRandom::Mix(_seed, FILL, static_cast<uint64_t>(design)));
    const double structured = 0.65 - 0.4 * std::min(d, 1.0);
    if (f.Chance(structured)) {
        // Adding 1 keeps the enumerator with value 0 out of this draw.
        plan.fill = static_cast<FillStyle>(1 + f.Below(static_cast<int>(FillStyle::Count) - 1));
    } else {
        plan.fill = FillStyle::Patches;
    }
    plan.shape = level <= 4 ? ShapeKind::Block : PickShape(level, plan.rows, plan.secondAttack);
    if (plan.rows < MinimumRows(plan.shape)) plan.rows = MinimumRows(plan.shape);

    // Shots: generous early, tighter slowly.
    plan.margin = 0.65 * std::exp(-level / 1200.0) + 0.35;
    if (plan.dragon) plan.margin -= 0.03;
    if (plan.witch) plan.margin -= 0.02;
    if (plan.breather) plan.margin += 0.08;
    plan.extraShots = level < 100 ? 2 : 1;

    PlanSpecials(plan);
    // Has to follow PlanSpecials, so that a booster's feature text replaces a bubble's when both
    // open at the same level.
    PlanFeature(plan);
    return plan;
}

// A positive tilt makes the board harder: deeper birds, more of them, more rows, smaller patches
// and more noise. The seed of the first drawing is the plan's own, and later drawings each get a
// new one.
LevelPlan LevelCurve::Tilted(const LevelPlan& plan, double tilt, int drawing) {
    LevelPlan tilted = plan;
    if (drawing > 1) tilted.seed = LevelRandom::Mix(plan.seed, 1000 + static_cast<uint64_t>(drawing));
    // Depth and rows follow the full tilt, birds and patches half of it: a tilt of 3 gives 3 steps
    // and a half of 2, since lround rounds 1.5 up.
    const int steps = static_cast<int>(std::lround(tilt));
    const int half = static_cast<int>(std::lround(tilt / 2.0));
    tilted.birdLayerMin = std::clamp(plan.birdLayerMin + steps, 0, 7);
    // Clamping the lower layer can push it past the shifted upper one, so the upper is kept at
    // least one above it.
    tilted.birdLayerMax = std::max(tilted.birdLayerMin + 1, plan.birdLayerMax + steps);
    tilted.birds = std::clamp(plan.birds + half, 1, MAX_BIRDS);
    tilted.rows = std::clamp(plan.rows + steps, std::max(MIN_ROWS, MinimumRows(plan.shape)), MAX_ROWS);
    // A level built for a booster keeps the colours that make the booster shine.
    if (plan.feature.rfind("booster:", 0) == 0) return tilted;
    tilted.patchMax = std::clamp(plan.patchMax - half, 2, 7);
    // When a harder tilt shrinks the largest patch, the smallest has to follow, or the range would
    // turn round.
    tilted.patchMin = std::min(tilted.patchMin, tilted.patchMax);
    // Uses the tilt unrounded, so even a quarter step changes the noise, by 0.01.
    if (plan.level > 4) tilted.noise = std::clamp(plan.noise + 0.04 * tilt, 0.0, 0.4);
    return tilted;
}

// A difficulty of 0.5 asks for 15 shots. The result lies between 3 and 33, so LevelBuilder::Build
// can divide by it.
double LevelCurve::TargetShots(const LevelPlan& plan) { return 3.0 + 24.0 * std::min(plan.difficulty, 1.25); }

// The stages add up: attempt 5 also has the changes of stages 2, 3 and 4. Each attempt starts from
// the original plan and gets its own seed.
LevelPlan LevelCurve::Easier(const LevelPlan& plan, int attempt) {
    LevelPlan easier = plan;
    easier.seed = LevelRandom::Mix(plan.seed, static_cast<uint64_t>(attempt));
    if (attempt >= 2) {
        // Integer division moves the birds one layer outwards at attempts 2 and 3 and two at 4 and
        // 5.
        easier.birdLayerMin = std::max(0, plan.birdLayerMin - attempt / 2);
        easier.birdLayerMax = std::max(easier.birdLayerMin + 1, plan.birdLayerMax - attempt / 2);
        easier.noise = plan.noise * 0.7;
    }
    if (attempt >= 3) easier.birds = std::max(1, plan.birds - (attempt - 2));
    // A plan of 14 rows has 12 at attempt 4 and 10 at attempt 5, and never fewer than 6.
    if (attempt >= 4) easier.rows = std::max(MIN_ROWS + 1, plan.rows - 2 * (attempt - 3));
    if (attempt >= 5) {
        easier.shape = ShapeKind::Block;
        // Special bubbles are thinned out but no kind is dropped, so a level that introduces one
        // still has it planned.
        for (SpecialCount& s : easier.specials) s.count = std::min(s.count, 2);
    }
    if (attempt >= 6) {
        easier.patchMin = 3;
        easier.patchMax = 6;
        easier.fill = FillStyle::Bands;
    }
    // From here on the attempts differ in nothing but their seed.
    if (attempt >= 8) {
        // The last resort: small, plain and open.
        easier.rows = MIN_ROWS + 1;
        easier.birds = 1;
        easier.birdLayerMin = 0;
        easier.birdLayerMax = 1;
        easier.noise = 0.0;
        for (SpecialCount& s : easier.specials) s.count = 1;
    }
    return easier;
}
