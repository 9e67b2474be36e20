#pragma once
// The backend's summary of the player's purchases; only TierValue is read (the advertisement manager).
#include <cstdint>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv::Dravik::API {

struct PurchaseSummary {
    float TierValue = 0.0f;
    int32_t BestTime = 0;
    int32_t BestDay = 0;

    std::string ToJson() const { return ZorvJsonConvert::SerializeObjectIgnoreNull(*this, Formatting::Indented, ""); }
};
ZORV_RECORD(PurchaseSummary, TierValue, BestTime, BestDay)

}  // namespace Zorv::Dravik::API
