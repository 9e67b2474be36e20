#pragma once
// A tourney score by kind ("Stars" per key).
#include <cstdint>
#include <map>
#include <string>
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv::Dravik::API {

struct ScoreFormat {
    std::map<std::string, int32_t> Stars;

    /// Sets the value of `key` (added when absent); answers the same record.
    ScoreFormat& AddScore(const std::string& key, int32_t value) {
        Stars[key] = value;
        return *this;
    }
};
ZORV_RECORD(ScoreFormat, Stars)

}  // namespace Zorv::Dravik::API
