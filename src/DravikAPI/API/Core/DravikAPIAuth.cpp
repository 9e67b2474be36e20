#include "DravikAPI/API/Core/DravikAPIAuth.h"

#include "DravikAPI/API/Utilities/DravikCrypter.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/text/Utf8.h"

namespace Zorv::Dravik::API {

void DravikAPIAuth::Token::Initialize() {
    HandlerId = HANDLER_ID;
    // Read from the asset at every request, not from DravikAPI, so a token never carries a stale id.
    GameId = std::string(engine::Utf8::Trim(DravikAPISetting::getGameId()));
    NowUtcISO = ZorvUnbiasedTime::UtcNow().ToString("s");
    ZorvIdentifiers* ids = ZorvIdentifiers::Instance();
    if (ids != nullptr) {
        Platform = ids->Platform();
        ZorvAdvId = ids->ZorvAdvertiserId();
    }
    SecretKey = std::string(engine::Utf8::Trim(DravikAPISetting::getPassword()));
}

std::string DravikAPIAuth::SetAuthToken(engine::HttpHeaders& headers) {
    Token token;
    token.Initialize();
    headers[ENCRYPTER_ID_KEY] = std::to_string(DravikCrypter::ENCRYPTER_ID);
    const std::string sealed = SealToken(ZorvJsonConvert::SerializeObject(token, ""));
    headers[TOKEN_KEY] = sealed;
    return sealed;
}

std::string DravikAPIAuth::SealToken(const std::string& tokenJson) { return DravikCrypter::Encrypt(tokenJson, ""); }

}  // namespace Zorv::Dravik::API
