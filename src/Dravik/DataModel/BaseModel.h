#pragma once
// What every backend player record carries: the date the backend last changed it. The client never sets it, so
// records it builds carry the earliest date; replies may fill it.
#include "ZorvLib/Core/DateTime.h"

namespace Zorv::Dravik {

struct BaseModel {
    /// Joins the parts of DravikScore::GetKey.
    static constexpr const char* DELIM = "|||||";

    DateTime DateUpdated = DateTime::MinValue;
};

}  // namespace Zorv::Dravik
