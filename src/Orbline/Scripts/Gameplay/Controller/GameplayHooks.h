#pragma once
// The few moments at which the level controller waits for the scene: an animation or a service whose end the
// level's rules depend on. Each hook is handed a completion to call once (later or at once); an unset hook
// completes at once, which is what a headless level does.
#include <functional>

struct GameplayHooks {
    using Done = std::function<void()>;

    /// The dragon's death animation on a dragon level's final bird; the scene calls
    /// GameplayController::SetBossDeathAnimationStart when it begins. Unset: it begins at once.
    std::function<void()> dragonDeath;
    /// The plus-balls flight (BonusBubbleEffect.ShowEffect): `addOne` for every bubble that arrives.
    std::function<void(int count, Done addOne)> plusBallsFlight;
    /// The life icon's flight (MoveMeManipulated.Show) at the end of a victory; `done` grants the owed life.
    std::function<void(Done done)> lifeIconFlight;
    /// TextEffects.GameOver; `done` opens the lose menu.
    std::function<void(Done done)> gameOverText;
    /// The continue menu's close animation (PlaneTweener); `done` ends the level.
    std::function<void(Done done)> continueMenuClose;

    /// The gold piggy bank (GoldPiggyBankManager): open to the player? Unset: closed, and the three below are never
    /// called.
    std::function<bool()> piggyBankUnlocked;
    std::function<bool()> piggyBankFull;
    std::function<void(int stars)> piggyBankSetCoinsToBeAdded;
    /// PiggyBankCoinEffectUI.ShowCoinEffect.
    std::function<void(bool bankFull, Done done)> piggyBankCoinEffect;
    std::function<void(int stars)> piggyBankAddCoins;

    /// The VIP pass's free continues: one is left today? Unset: none, and the second is never called.
    std::function<bool()> freeContinueAvailable;
    /// Takes one of today's free continues (the count goes down and is saved).
    std::function<void()> useFreeContinue;

    /// ZorvReachability.IsReachable: rate prompts run only online. Unset: offline.
    std::function<bool()> isReachable;
    /// The platform rate prompt's answers (Amazon flavour).
    std::function<bool()> rateShouldAsk;
    std::function<bool()> rateAnyVersionRated;
};
