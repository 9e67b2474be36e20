#pragma once
// Bubble codes of the kinds that are not a plain colour (colours are 1 to 10).

struct BubbleIds {
    static constexpr int IRON = 13;
    static constexpr int THUNDER = 14;
    static constexpr int STONE = 15;
    static constexpr int THUNDER_VERTICAL = 16;
    static constexpr int MUSHROOM = 17;
    /// Board files use it for "a random colour of this board"; the board replaces it while loading.
    static constexpr int RANDOM_COLOUR = 18;
    static constexpr int MAGIC = 19;
    static constexpr int BOMB = 20;
    static constexpr int ROWBOMB = 21;
    static constexpr int PARACHUTEBOMB = 22;
    static constexpr int FIREBALL = 23;
    static constexpr int SNAKE = 24;

    /// Colours 1 to 10 (the board deals only 1 to 7).
    static constexpr bool IsColour(int id) { return id >= 1 && id <= 10; }
    /// The booster kinds a launcher bubble can be turned into; the queue never recolours them.
    static constexpr bool IsBooster(int id) { return id >= MAGIC && id <= SNAKE; }
};
