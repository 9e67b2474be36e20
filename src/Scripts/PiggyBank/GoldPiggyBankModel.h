#pragma once
// One gold piggy bank as it is stored: its coins and capacity, whether it is the free first bank, and the moment
// a full bank's offer runs out. Replaced whole when a new bank starts.
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

struct GoldPiggyBankModel {
    int Coins = 0;
    int MaxCoin = 0;
    /// The last-chance offer of this bank was closed by the player.
    bool IsExpiredShown = false;
    bool IsFree = false;
    bool IsHighlightedForFull = false;
    /// Paid out already: a stored bank with this flag is replaced at the next check.
    bool IsCoinCollected = false;
    /// When a full bank's offer closes (network-corrected UTC); MinValue while no closing timer runs.
    Zorv::DateTime AvailableDuration = Zorv::DateTime::MinValue;

    GoldPiggyBankModel() = default;
    GoldPiggyBankModel(int coins, int maxCoin, bool isFree) : Coins(coins), MaxCoin(maxCoin), IsFree(isFree) {}

    bool IsFull() const { return Coins >= MaxCoin; }
    /// Half in whole numbers: 100 of 200, 17 of 35.
    bool IsHalfFull() const { return Coins >= MaxCoin / 2; }
    /// The closing moment lies behind us; true as well while no closing timer runs, so ask with one running.
    bool IsExpired() const;

    /// Adds within 0..MaxCoin.
    void AddCoins(int coins);
    /// The offer closes `durationInSecond` from now.
    void SetAvailability(double durationInSecond);
};

ZORV_RECORD(GoldPiggyBankModel, Coins, MaxCoin, IsExpiredShown, IsFree, IsFull, IsHalfFull, IsExpired,
            IsHighlightedForFull, IsCoinCollected, AvailableDuration)
