#pragma once
// What the generator decides about one design before it draws it: how hard it is, how big, which colours, birds
// and special bubbles, which shape and fill, and how generous its shots are. LevelCurve makes plans.
#include <cstdint>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/BubbleType.h"
#include "Scripts/BoostType.h"
#include "Scripts/NewBall.h"

/// The special bubbles a design can carry (the kinds the new-bubble card introduces).
enum class SpecialKind : int {
    Iron,      ///< 13: matches no colour, never holds anything up
    Thunder,   ///< 14: clears its row when a shot touches it
    Stone,     ///< 15: holds up what hangs from it; only blasts remove it
    Mushroom,  ///< 17: touched, pops every bubble of the shot's colour
    Frost,     ///< colour x 100 + 4: frozen until a neighbour pops
    Changing,  ///< 3000 + colour: takes a new colour after every shot
    MinusOne,  ///< colour x 100 + 3: popping it costs a shot
    PlusOne,   ///< colour x 100 + 2: popping it gives a shot
    Count
};

/// Names for reports and features.
inline const char* SpecialKindName(SpecialKind kind) {
    static constexpr const char* NAMES[] = {"iron", "thunder", "stone", "mushroom", "frost", "changing",
                                            "minus-one", "plus-one"};
    const int i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(SpecialKind::Count) ? NAMES[i] : "?";
}

enum class FillStyle : int { Patches, Bands, Stripes, Rings, Chevrons, Count };

enum class ShapeKind : int {
    Block,
    Bands,
    Diamond,
    Diamonds,
    Heart,
    Arch,
    Arches,
    Columns,
    Letter,
    Triangle,
    Pyramid,
    Funnel,
    Rings,
    Fishbone,
    Hourglass,
    Cross,
    Lattice,
    Waves,
    Count
};

struct SpecialCount {
    SpecialKind kind = SpecialKind::Iron;
    int count = 0;
};

/// The rules of the game that single levels out: the levels that introduce a bubble kind and those at which a
/// booster unlocks (taken from the unlock tables).
struct ContentRules {
    std::vector<NewBall> newBalls;
    std::vector<std::pair<BoostType, int>> boosts;
    /// The first level behind each gate.
    std::vector<int> gateLevels;
};

struct LevelPlan {
    /// The board file's number: 1 .. 4000, 10100 .. 14000 for second attacks, 100002 for the bonus board.
    int design = 0;
    /// The map level that plays it first (the design, or design - 10000 for a second attack; 0 for the bonus).
    int level = 0;
    bool dragon = false;
    bool witch = false;
    bool secondAttack = false;
    bool bonus = false;
    bool breather = false;
    /// 0 (easiest) .. about 1.2.
    double difficulty = 0.0;
    int rows = 5;
    /// Full (11-cell) ceiling row; otherwise the ceiling row is shifted.
    bool ceilingFull = false;
    std::vector<int> palette;
    int birds = 1;
    /// How deep inside the board the birds sit, in bubbles from the open space.
    int birdLayerMin = 0;
    int birdLayerMax = 1;
    /// Share of cells that take a random colour.
    double noise = 0.0;
    int patchMin = 2;
    int patchMax = 5;
    FillStyle fill = FillStyle::Patches;
    ShapeKind shape = ShapeKind::Block;
    std::vector<SpecialCount> specials;
    /// Spare shots on top of what the solver's median game needs, as a share of it.
    double margin = 0.5;
    int extraShots = 2;
    uint64_t seed = 0;
    /// What the level shows off: a bubble kind it introduces, a booster that unlocks, or empty.
    std::string feature;
};
