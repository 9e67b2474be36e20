#pragma once
// The running endless-treasure event as it is stored (JSON under "EndlessTreasureManager.Data"; null when there is
// no event). Member names are the stored names, in this order. Times are on the event clock (corrected UTC).
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

struct ET_Data {
    Zorv::DateTime StartTime;
    /// StartTime plus 2 days.
    Zorv::DateTime EndTime;
    /// The tier that can be claimed next, 1..25.
    int CurrentTier = 1;
    /// The event screen has been opened at least once during this event; from then on the event is live.
    bool IsEventStartNotified = false;
    /// Always written false: the open flag the game uses lives in the manager.
    bool IsEndlessTreasureOpen = false;
};

ZORV_RECORD(ET_Data, StartTime, EndTime, CurrentTier, IsEventStartNotified, IsEndlessTreasureOpen)
