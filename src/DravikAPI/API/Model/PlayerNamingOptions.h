#pragma once
// The words generated player names are made of (the packaged resource "PlayerNamingOptions").
#include <string>
#include <vector>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct PlayerNamingOptions {
    std::vector<std::string> Adjectives;
    std::vector<std::string> Nouns;
};
ZORV_RECORD(PlayerNamingOptions, Adjectives, Nouns)

}  // namespace Zorv::Dravik::API
