/*
 * Invokes backend cloud functions through one shared Lambda client, built on first use with the
 * login's credentials and the configured address. InvokeCloud gets the client, times the call,
 * logs the outcome and passes it to the caller. The credentials source is chosen only when the
 * client is built, so Logout has to drop the client before another login's cached credentials can
 * take effect.
 */
#include "Dravik/Requests/DravikCloud.h"

#include <fmt/format.h>

#include "Dravik/Managers/DravikLogin.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "engine/core/Time.h"

namespace Zorv::Dravik {

std::string DravikCloud::ServiceAddress() {
    return ZorvServiceAddress::Validate(DravikAPISetting::Instance().lambdaUrl, "DravikCloud").value_or("");
}

// The reference is valid only until Logout, so it is fetched anew for each call and not kept.
DravikLambdaClient& DravikCloud::LambdaClient() {
    if (_lambdaClient) return *_lambdaClient;
    DravikLambdaClient::CredentialsSource source;
    const DravikLogin::CachedCognitoCredentials& cached = DravikLogin::Instance()->CachedCredentials();
    if (cached.IsEmpty()) {
        // The identity client fetches the credentials and renews them when they run out.
        source = [](DravikIdentityClient::CredentialsCallback callback) {
            DravikLogin::Instance()->CognitoCredentials().GetCredentialsAsync(std::move(callback));
        };
    } else {
        DravikLambdaClient::Credentials fixed;
        fixed.accessKeyId = cached.AccessKeyId.value_or("");
        fixed.secretKey = cached.SecretAccessKey.value_or("");
        fixed.sessionToken = cached.SessionToken.value_or("");
        // The copy is captured by value and answers each request at once; this source does not
        // renew it when the session runs out.
        source = [fixed](DravikIdentityClient::CredentialsCallback callback) { callback(fixed, {}); };
    }
    _lambdaClient = std::make_unique<DravikLambdaClient>(std::move(source), DravikLogin::Region, ServiceAddress());
    return *_lambdaClient;
}

void DravikCloud::InvokeCloud(const std::string& functionName, const std::string& input, Response response) {
    const double started = engine::Time::realtimeSinceStartup();
    // The name, start time and callback are captured by value, because the reply can come after
    // this function has returned.
    LambdaClient().Invoke(functionName, input, [functionName, started, response](bool ok, const std::string& text,
                                                                                 bool serviceError) {
        if (ok) {
            ZorvLog::Warn(functionName + " Lambda finished in " +
                          fmt::format("{:.1f}", engine::Time::realtimeSinceStartup() - started));
        } else {
            // A call that never reached the service answers its caller too, who would otherwise wait forever.
            ZorvLog::Error(functionName + " Error  :" + text + (serviceError ? "" : " (not sent)"));
        }
        if (response) response(ok, text);
    });
}

void DravikCloud::Logout() { _lambdaClient.reset(); }

}  // namespace Zorv::Dravik
