#pragma once
// What a purchase request captured when the player asked for it: the product, the screen that asked, and the
// in-app sale bonus the player was shown then. The grant reads the bonus from here, so it does not depend on which
// screen started the purchase, and it is kept with the request (stored) so a completion that arrives after a
// restart still grants what was promised.
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct PurchaseRequest {
    std::string productId;
    std::string source;
    /// The sale badge of a gem pack while an in-app sale ran at the request; 0 otherwise.
    int salePercent = 0;
    DateTime requested;
};

ZORV_RECORD(PurchaseRequest, productId, source, salePercent, requested)

}  // namespace Zorv
