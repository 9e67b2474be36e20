#pragma once
// Why gems or items changed hands; the name is the analytics label of the spend. The inventory feature adds the
// other reasons with their numbers.
#include "ZorvLib/Core/ZorvRecord.h"

enum class ReasonLabel : int {
    None = 0,
    AchievementBoxGift = 6,
    ContinueBuy = 14,
};
ZORV_ENUM(ReasonLabel, None, AchievementBoxGift, ContinueBuy)
