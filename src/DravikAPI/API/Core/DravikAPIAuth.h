#pragma once
// The two headers every backend request carries: "bubbleid" names the cipher, "bubble" holds a token made afresh
// for the request (handler id, game id, time, platform, the API password and the advertising identity) sealed by
// SealToken. Neither the token nor the header value is ever logged.
#include <cstdint>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "engine/net/HttpReply.h"

namespace Zorv::Dravik::API {

class DravikAPIAuth {
public:
    static constexpr const char* ENCRYPTER_ID_KEY = "bubbleid";
    static constexpr const char* TOKEN_KEY = "bubble";
    static constexpr int HANDLER_ID = 1;

    struct Token {
        int32_t HandlerId = 0;
        std::optional<std::string> GameId;
        std::optional<std::string> NowUtcISO;
        std::optional<std::string> Platform;
        std::optional<std::string> SecretKey;
        std::optional<std::string> ZorvAdvId;

        /// Fills the six members from the settings asset, the corrected clock and the device identifiers.
        void Initialize();
    };

    /// Adds both headers to a request being built and answers the sealed token (empty when sealing failed).
    static std::string SetAuthToken(engine::HttpHeaders& headers);
    /// The token's compact JSON (nulls written) sealed for the wire: today the backend's AES-CBC form, as Base64.
    /// A stronger form replaces this one function.
    static std::string SealToken(const std::string& tokenJson);
};

ZORV_RECORD(DravikAPIAuth::Token, HandlerId, GameId, NowUtcISO, Platform, SecretKey, ZorvAdvId)

}  // namespace Zorv::Dravik::API
