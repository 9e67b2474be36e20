#pragma once
// The one line every stand-in manager of this folder writes when it comes into being, so that a log shows which
// parts of the game are still stand-ins: "<type>: least form, <what it does and does not do>".
#include <string>
#include <string_view>

#include "ZorvLib/Core/ZorvLog.h"

class LeastFormNotice {
public:
    LeastFormNotice() = delete;

    static void Write(const std::string& typeLabel, std::string_view what) {
        ZorvLog::Info(typeLabel + ": least form, " + std::string(what));
    }
};
