#pragma once
// The location record the location reader keeps: its member names are its JSON keys.
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct ViewerData {
    std::optional<std::string> Country;
    std::optional<std::string> CountryName;
    bool IsDesktop = false;
};

ZORV_RECORD(ViewerData, Country, CountryName, IsDesktop)

}  // namespace Zorv::Dravik::API
