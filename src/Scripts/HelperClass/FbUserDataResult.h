#pragma once
// The outcome of the profile request, as its listeners receive it.
#include <optional>
#include <string>

#include "Scripts/HelperClass/FacebookUserInfo.h"

struct FbUserDataResult {
    bool IsSucceeded = false;
    std::string Error;
    std::string RawResult;
    /// The player's profile; none on failure.
    std::optional<FacebookUserInfo> User;
};
