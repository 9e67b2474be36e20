#pragma once
// The difficulty curve and everything decided per design before it is drawn (LevelPlan): a slow rise over the
// 4000 designed levels, a climb inside every region of 20 levels towards its dragon level with easier "breather"
// levels after it, dragon levels (every 20th) and witch levels (every 100th, two attacks) a notch harder; more
// rows, colours, birds and special bubbles and fewer spare shots further on. The levels the game's rules single
// out get what they need: levels 1 to 4 use colours 1 and 2 only, a level that introduces a bubble kind shows it
// off and the kind keeps coming back after it, and a level at which a booster unlocks is built for that booster.
#include <cstdint>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelGen/LevelPlan.h"

class UnlockManager;

class LevelCurve {
public:
    /// The seed of the shipped levels.
    static constexpr uint64_t SHIPPED_SEED = 20240310;
    static constexpr int LAST_DESIGNED_LEVEL = 4000;
    static constexpr int SECOND_ATTACK_OFFSET = 10000;
    static constexpr int WITCH_GAP = 100;
    static constexpr int DRAGON_GAP = 20;
    static constexpr int BONUS_BOARD = 100002;
    /// Introduced kinds come back at least every this many levels.
    static constexpr int RETURN_PERIOD = 4;

    LevelCurve(ContentRules rules, uint64_t seed);
    /// The rules as an initialised unlock manager states them.
    static ContentRules RulesOf(const UnlockManager& unlocks);

    /// Every design in the order they are built: 1 .. 4000, the second attacks 10100 .. 14000, the bonus board.
    static std::vector<int> Designs();
    static bool IsSecondAttack(int design) { return design > SECOND_ATTACK_OFFSET && design < BONUS_BOARD; }

    LevelPlan Plan(int design) const;
    /// A plan made easier for a design that the solver could not win (attempt 1, 2, ...).
    static LevelPlan Easier(const LevelPlan& plan, int attempt);
    /// The plan drawn again (`drawing` from 1) and tilted harder (`tilt` > 0) or easier (< 0): birds deeper in
    /// and more of them, more rows, smaller patches and more stray colours.
    static LevelPlan Tilted(const LevelPlan& plan, double tilt, int drawing);
    /// The shots the solver should need on average for a plan's difficulty.
    static double TargetShots(const LevelPlan& plan);

    /// The map level at which a kind first appears; 0 when the rules never introduce it.
    int IntroductionLevel(SpecialKind kind) const;
    /// Whether a design played at `level` carries the kind (before counting cells).
    bool Carries(int level, SpecialKind kind) const;
    static SpecialKind KindOf(BubbleType type);
    const ContentRules& rules() const { return _rules; }

private:
    double Difficulty(int level, bool& breather) const;
    ShapeKind PickShape(int level, int rows, bool secondAttack) const;
    void PlanSpecials(LevelPlan& plan) const;
    void PlanFeature(LevelPlan& plan) const;
    LevelPlan PlanBonus() const;

    ContentRules _rules;
    uint64_t _seed;
};
