#pragma once
// What a cached graph request hands back: success and the raw reply, or failure and empty text.
#include <string>

struct ZorvFbResult {
    bool IsSuccess = false;
    std::string Data;

    ZorvFbResult() = default;
    ZorvFbResult(bool success, std::string data) : IsSuccess(success), Data(std::move(data)) {}
};
