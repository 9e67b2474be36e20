#pragma once
// The device record: what the backend knows of this installation (identifiers, app version, hardware, language
// and country, game-service and social-network identities, the backend user, the install campaign). The device
// sync builds one at each check and sends only what differs from the backend's copy; the support mail builds one
// to describe the device. A member that is not set stays null and is left out of the JSON.
#include <cstdint>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv::Dravik::API {

struct RegisterDeviceRequest {
    using Text = std::optional<std::string>;

    Text AdvId;
    Text GameId;
    Text OrigAdvId;
    Text AppVersion;
    Text DeviceId;
    Text Platform;
    Text SysDetails;
    Text SysLang;
    Text Resolution;
    Text Language;
    Text Country;
    Text CountryName;
    Text RegionName;
    Text FirebasePushToken;
    int64_t Tier = 0;
    Text AndroidId;
    Text GoogId;
    Text GoogName;
    Text GoogEmail;
    Text GoogAccounts;
    Text GCId;
    Text GCName;
    Text GCAlias;
    Text IosDeviceId;
    Text FbId;
    Text FbName;
    Text FbEmail;
    Text FbAgeRange;
    Text AFCampSource;
    Text AFCampName;
    Text AFFromAppName;
    Text DravikUserId;
    Text CBCampSource;
    Text CBCampName;
    Text CBFromAppName;
    Text GAClientId;
    Text GAUserId;
    Text GACampSource;
    Text GACampName;
    Text GAFromAppName;

    /// Fills the record from the live game.
    void Initialize();
    /// Whether this record carries a non-empty value that `old` lacks or holds differently (always for none).
    bool HasNewDataToUpload(const RegisterDeviceRequest* old) const;
    /// Blanks the members equal to the backend's copy, except the identifying pair, Tier and the campaign members.
    void RemoveDuplicates(const RegisterDeviceRequest* exist);
    /// JSON without null members.
    std::string ToJson(Formatting format) const;

    /// "Model=…, Name=…,Type=…, OS=…, Processor=…, Ram=…MB".
    static std::string SystemDetails();
    /// The current screen as the engine writes a resolution: "540 x 960 @ 60Hz".
    static std::string ScreenResolution();
};

ZORV_RECORD(RegisterDeviceRequest, AdvId, GameId, OrigAdvId, AppVersion, DeviceId, Platform, SysDetails, SysLang,
            Resolution, Language, Country, CountryName, RegionName, FirebasePushToken, Tier, AndroidId, GoogId,
            GoogName, GoogEmail, GoogAccounts, GCId, GCName, GCAlias, IosDeviceId, FbId, FbName, FbEmail, FbAgeRange,
            AFCampSource, AFCampName, AFFromAppName, DravikUserId, CBCampSource, CBCampName, CBFromAppName,
            GAClientId, GAUserId, GACampSource, GACampName, GAFromAppName)

}  // namespace Zorv::Dravik::API
