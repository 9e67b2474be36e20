#pragma once
// One personal gift sent by the operators in the remote configuration: who it is for (any of four identities),
// what the dialog says, the gems and the level it unlocks up to, and when it expires. Member names are the wire
// names.
#include <cstdint>
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct AdminGift {
    std::string Id;
    std::string Title;
    /// A gift without a message is never shown.
    std::string Message;
    std::string AdvertiserId;
    std::string DeviceId;
    std::string PlayerId;
    std::string DravikId;
    int32_t AwardCoins = 0;
    /// Above 0: every level up to this one is unlocked.
    int32_t UnlockTillLevel = 0;
    /// UTC; a missing value reads as the earliest date, so such a gift is always expired.
    DateTime ExpiryUtc;

    std::string ToString() const;
};

ZORV_RECORD(AdminGift, Id, Title, Message, AdvertiserId, DeviceId, PlayerId, DravikId, AwardCoins, UnlockTillLevel,
            ExpiryUtc)

}  // namespace Zorv
