#pragma once
// Least form of the backend transport until the backend subsystem is built: it reads the "DravikAPISetting" asset
// (game id, API key, logging and test switches) and keeps it, and sends nothing: there is no device sync and no
// request yet. The key and password are never logged.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Dravik::API {

class DravikAPI : public ZorvSingleton<DravikAPI> {
public:
    static constexpr const char* SETTINGS_ASSET = "DravikAPISetting";

    DravikAPI() = default;

    void Init() override;
    /// Reads the settings asset when it is shipped; a missing or malformed asset leaves the defaults.
    void Initialize();

    std::string DravikGameId;
    std::string ZorvAPIKey;
    bool isTest = false;
    bool enableLogging = false;
};

}  // namespace Zorv::Dravik::API
