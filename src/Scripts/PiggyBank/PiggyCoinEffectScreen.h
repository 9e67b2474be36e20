#pragma once
// The game scene's coin flight into the gold piggy bank, laid out over the level's panels: the dimmed blocker,
// the won coins, six coin movers on their curves, the bank with its bar and message, and the +N text.
namespace engine {
class Transform;
}
class PiggyBankCoinEffectUI;

class PiggyCoinEffectScreen {
public:
    PiggyCoinEffectScreen() = delete;

    /// Movers for the largest win (3 stars: 6 coins).
    static constexpr int MOVERS = 6;

    static PiggyBankCoinEffectUI* Build(engine::Transform* panels);
};
