#pragma once
// Where an advertisement is asked for: {Placement = location, UIName = screen name, Type, ViewCount}. An
// interstitial request turned into a rewarded video gets a marker in front of its Type; a rewarded request's
// ViewCount is how many rewarded requests of the session came before it.
#include <string>

namespace Zorv {

struct AdPlacement {
    std::string Placement;
    std::string UIName;
    std::string Type;
    int ViewCount = 0;

    AdPlacement() = default;
    AdPlacement(std::string location, std::string uiName) : Placement(std::move(location)), UIName(std::move(uiName)) {}

    /// "Type-Placement-UIName".
    std::string ToString() const { return Type + "-" + Placement + "-" + UIName; }
};

}  // namespace Zorv
