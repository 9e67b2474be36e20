#include "DravikAPI/API/Core/DravikAPI.h"

#include "DravikAPI/API/Core/DravikAPIAuth.h"
#include "DravikAPI/API/Manager/DravikAPIUserDeviceManager.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Core/ZorvWebRequest.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/text/Utf8.h"

namespace Zorv::Dravik::API {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string& DravikAPI::CachedBase() {
    static std::string base;
    return base;
}

std::string DravikAPI::GLOBAL_DRAVIK_API_PATH() {
    if (!baseRead) {
        baseRead = true;
        CachedBase() = ZorvServiceAddress::Validate(DravikAPISetting::Instance().apiBaseUrl, "DravikAPI").value_or("");
    }
    return CachedBase();
}

std::string DravikAPI::DRAVIK_API_PATH() {
    std::optional<std::string> gateway = ZorvServiceAddress::Validate(DravikAPISetting::Instance().gatewayUrl, "DravikAPI");
    return gateway ? *gateway + DEPLOYMENT_STAGE + "/" : std::string();
}

std::string DravikAPI::Under(const char* path) {
    const std::string base = GLOBAL_DRAVIK_API_PATH();
    return base.empty() ? std::string() : base + path;
}

void DravikAPI::ResetForTests() {
    baseRead = false;
    CachedBase().clear();
    i = 0;
    clientTimeoutSeconds = CLIENT_TIMEOUT;
}

void DravikAPI::Initialize() {
    Initialize(DravikAPISetting::getGameId(), DravikAPISetting::getAPIKey(), DravikAPISetting::isLogging(),
               DravikAPISetting::isTesting());
}

void DravikAPI::Initialize(const std::string& gameId, const std::string& apiKey, bool logging, bool testing) {
    DravikGameId = std::string(engine::Utf8::Trim(gameId));
    ZorvAPIKey = std::string(engine::Utf8::Trim(apiKey));
    enableLogging = logging;
    isTest = testing;
    if (GLOBAL_DRAVIK_API_PATH().empty()) {
        ZorvLog::Info("DravikAPI: no backend address configured; the game plays offline");
    }
    if (ZorvIdentifiers* ids = ZorvIdentifiers::Instance()) ids->Initialize();
    if (DravikAPIUserDeviceManager* devices = DravikAPIUserDeviceManager::Instance()) devices->Initialize();
}

void DravikAPI::Initialize(const std::string& gameId, const std::string& apiKey, const std::string&,
                           const std::string&, bool logging, bool testing) {
    Initialize(gameId, apiKey, logging, testing);
}

void DravikAPI::Log(const std::string& message) const {
    if (enableLogging) engine::Log::Info(message);
}

engine::Steps DravikAPI::CallGlobalLambdaProxy(std::string apiPath, std::string json, Callback callback) {
    ++i;
    const std::string where = engine::Http::RedactUrl(apiPath);
    ZorvLog::Warn(std::to_string(i) + "============Dravik API CallGlobalLambdaProxy: " + where + " (" +
                  std::to_string(json.size()) + " bytes)");
    ZorvLog::Dbg(std::to_string(i) + "============Dravik API CallGlobalLambdaProxy: " + where + " with " + json);

    engine::HttpOptions options;
    options.timeoutMs = static_cast<long>(clientTimeoutSeconds) * 1000L;
    options.headers["Content-Type"] = CONTENT_TYPE;
    options.headers["Transfer-Encoding"] = "chunked";
    options.maxRedirects = 0;
    DravikAPIAuth::SetAuthToken(options.headers);
    ZorvWebRequest request = ZorvWebRequest::Post(apiPath, std::move(json), CONTENT_TYPE, options);
    co_await request.Done();

    const engine::HttpReply reply = request.reply();
    request.Dispose();
    if (!reply.success) {
        const bool httpError = reply.status >= 400;
        const bool connectionError = reply.status == 0;
        ZorvLog::Warn(std::to_string(i) + "============Error GlobalLambda: " + TrueFalse(httpError) + " : " +
                      TrueFalse(connectionError) + " : " + reply.error + " at " + where);
        if (callback) callback(false, reply.error);
    } else {
        ZorvLog::Warn(std::to_string(i) + "============Success GlobalLambda Result: " +
                      std::to_string(reply.body.size()) + " bytes");
        ZorvLog::Dbg(std::to_string(i) + "============Success GlobalLambda Result: " + reply.body);
        if (callback) callback(true, reply.body);
    }
}

}  // namespace Zorv::Dravik::API
