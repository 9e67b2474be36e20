/*
 * Writes a gift as one line of text for the log, its fields in record order and the expiry in ISO
 * form.
 */
#include "ZorvLib/Lib/AdminGift/AdminGift.h"

#include <fmt/format.h>

namespace Zorv {

std::string AdminGift::ToString() const {
    return fmt::format(
        "[AdminGift: Id={0}, Title={1}, Message={2}, AdvertiserId={3}, DeviceId={4}, PlayerId={5}, DravikId={6}, "
        "AwardCoins={7}, UnlockTillLevel={8}, ExpiryUtc={9}]",
        Id, Title, Message, AdvertiserId, DeviceId, PlayerId, DravikId, AwardCoins, UnlockTillLevel,
        ExpiryUtc.ToIsoString());
}

}  // namespace Zorv
