#pragma once
// The outcome of the friends request, as its listeners receive it.
#include <string>
#include <vector>

#include "Scripts/HelperClass/FacebookUserInfo.h"

struct FbFriendsResult {
    bool IsSucceeded = false;
    std::string Error;
    std::string RawResult;
    /// The friends of the reply, in its order; empty on failure.
    std::vector<FacebookUserInfo> Friends;
};
