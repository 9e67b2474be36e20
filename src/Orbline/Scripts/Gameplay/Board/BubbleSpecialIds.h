#pragma once
// The extras a coloured bubble may carry: bubble code = colour x 100 + extra.

struct BubbleSpecialIds {
    static constexpr int RESCUE_BIRD = 1;
    static constexpr int PLUS_ONE_BUBBLE = 2;
    static constexpr int MINUS_ONE_BUBBLE = 3;
    static constexpr int FROSTY_BUBBLE = 4;
    static constexpr int BONUS_COIN = 11;
    static constexpr int BONUS_BOOSTER = 12;
    static constexpr int BONUS_TIME = 13;
    /// Code base of the changing-colour bubble: 3000 + colour.
    static constexpr int CHANGING_BASE = 3000;

    /// The three bonus-level rewards.
    static constexpr bool IsBonusBubble(int id) { return id > 10 && id <= 13; }
};
