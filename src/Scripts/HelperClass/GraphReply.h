#pragma once
// What one graph request answers: the raw reply on success; otherwise an error text (or cancelled) and no data.
#include <string>

struct GraphReply {
    bool cancelled = false;
    std::string error;
    std::string raw;

    bool Failed() const { return cancelled || !error.empty(); }
};
