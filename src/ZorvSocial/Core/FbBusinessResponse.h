#pragma once
// The social network's cross-app id reply: which id the player has in each of the maker's apps. The three records
// mirror the reply's JSON ({"data": [{"id", "app": {"name", "namespace", "id"}}]}) and stand together because they
// are one reply. No request asks for it in this build.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

// The JSON gateway matches keys without regard to case, so "id" fills `Id`.
struct FbApp {
    std::string Name;
    std::string Namespace;
    /// The app's social-network app id.
    std::string Id;
};

struct FbCrossUser {
    /// The player's id in that app.
    std::string Id;
    FbApp App;
};

struct FbBusinessResponse {
    std::vector<FbCrossUser> data;
};

ZORV_RECORD(FbApp, Name, Namespace, Id)
ZORV_RECORD(FbCrossUser, Id, App)
ZORV_RECORD(FbBusinessResponse, data)
