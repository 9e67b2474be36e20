/*
 * Fills a level's hook table with small functions that pass its piggy bank steps on to the gold
 * bank and the coin effect. They capture nothing and look the instances up at each call, so they
 * hold no pointer to a bank or scene that may go away.
 */
#include "Scripts/PiggyBank/PiggyBankHooks.h"

#include <utility>

#include "Orbline/Scripts/Gameplay/Controller/GameplayHooks.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/PiggyBank/PiggyBankCoinEffectUI.h"

void PiggyBankHooks::Install(GameplayHooks& hooks) {
    hooks.piggyBankUnlocked = [] { return GoldPiggyBankManager::IsUnlocked(); };
    hooks.piggyBankFull = [] {
        GoldPiggyBankManager* bank = GoldPiggyBankManager::Instance();
        return bank != nullptr && bank->IsPiggyBankFull();
    };
    hooks.piggyBankSetCoinsToBeAdded = [](int stars) {
        if (GoldPiggyBankManager* bank = GoldPiggyBankManager::Instance()) bank->SetCoinsToBeAdded(stars);
    };
    hooks.piggyBankCoinEffect = [](bool bankFull, GameplayHooks::Done done) {
        if (PiggyBankCoinEffectUI::HasInstance()) {
            PiggyBankCoinEffectUI::Instance()->ShowCoinEffect(bankFull, std::move(done));
        } else {
            // Without the effect `done` is called at once, because the waiting sequence would
            // otherwise never go on.
            done();
        }
    };
    hooks.piggyBankAddCoins = [](int stars) {
        if (GoldPiggyBankManager* bank = GoldPiggyBankManager::Instance()) bank->AddCoinsBaseOnStar(stars);
    };
}
