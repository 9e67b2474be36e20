#pragma once
// Invokes a named cloud function directly with the player's cloud identity credentials. The function client is
// made on first use (on the identity client, which fetches and renews the credentials, or on the session
// credentials cached from an earlier run) and kept until the identity logs out, so that credentials of a
// logged-out identity are never used again.
#include <functional>
#include <memory>
#include <string>

#include "Dravik/Requests/DravikLambdaClient.h"
#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv::Dravik {

class DravikCloud : public ZorvSingleton<DravikCloud> {
public:
    using Response = std::function<void(bool ok, const std::string& text)>;

    DravikCloud() = default;

    /// The kept client, else a new one.
    DravikLambdaClient& LambdaClient();
    /// Invokes `functionName` with `input`; `response` runs once with (true, reply payload) or (false, why).
    void InvokeCloud(const std::string& functionName, const std::string& input, Response response);
    /// Forgets the client; the next use makes a new one.
    void Logout();

    /// The checked address of the cloud-function service from the settings; empty when none or refused.
    static std::string ServiceAddress();
    bool HasClient() const { return static_cast<bool>(_lambdaClient); }

private:
    std::unique_ptr<DravikLambdaClient> _lambdaClient;
};

}  // namespace Zorv::Dravik
