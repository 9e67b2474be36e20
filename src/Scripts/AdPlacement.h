#pragma once
// Where an advertisement is asked for: {Placement = location, UIName = screen name, Type empty, ViewCount 0}.
#include <string>

namespace Zorv {

struct AdPlacement {
    std::string Placement;
    std::string UIName;
    std::string Type;
    int ViewCount = 0;

    AdPlacement() = default;
    AdPlacement(std::string location, std::string uiName) : Placement(std::move(location)), UIName(std::move(uiName)) {}
};

}  // namespace Zorv
