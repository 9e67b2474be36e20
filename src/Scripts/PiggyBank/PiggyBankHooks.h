#pragma once
// The gold piggy bank's steps in a won level's victory sequence, as the level controller asks for them: whether
// the bank is open, the coins chosen by stars, the coin flight (when the game scene has one) and the coins added.
struct GameplayHooks;

class PiggyBankHooks {
public:
    PiggyBankHooks() = delete;

    /// Fills the piggy-bank hooks of a level.
    static void Install(GameplayHooks& hooks);
};
