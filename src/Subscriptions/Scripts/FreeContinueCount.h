#pragma once
// Today's free continues of a VIP pass: how many are left and the weekday (0 Sunday .. 6 Saturday) they belong to.
#include "ZorvLib/Core/ZorvRecord.h"

namespace Subscriptions {

struct FreeContinueCount {
    int Count = 0;
    int Day = 0;
};

ZORV_RECORD(FreeContinueCount, Count, Day)

}  // namespace Subscriptions
