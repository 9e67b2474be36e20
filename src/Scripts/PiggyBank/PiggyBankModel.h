#pragma once
// The event piggy bank's record: the 72 hours of its event, the cashback coins (fractions kept) and which of its
// screens this event has shown.
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

struct PiggyBankModel {
    static constexpr double PIGGY_EVENT_TIMER_SEC = 259'200.0;

    Zorv::DateTime StartDate = Zorv::DateTime::MinValue;
    Zorv::DateTime EndDate = Zorv::DateTime::MinValue;
    float Coins = 0.0f;
    bool piggyUnlockPopUpShown = false;
    bool piggyFullPopUpShown = false;
    bool piggyEventEndPopUpShown = false;

    /// A new event from now for 72 hours, empty, every flag cleared.
    void Initialize();
    bool IsLive() const;
    /// A record that never started counts as ended.
    bool IsEnded() const;
    void AddCoins(float coin) { Coins += coin; }
};

ZORV_RECORD(PiggyBankModel, StartDate, EndDate, Coins, piggyUnlockPopUpShown, piggyFullPopUpShown,
            piggyEventEndPopUpShown)
