/*
 * Keeps the identity-pool setting and watches for logins that a cloud identity could use.
 * Initialize subscribes to both login events and then runs the same two checks directly; each
 * check only counts itself and logs a valid login.
 */
#include "Scripts/LeastForms/Dravik.h"

#include "DravikAPI/API/Core/DravikAPI.h"

#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"
#include "Marrowby/LoginManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"

namespace Zorv::Dravik {

// Empty while the transport has no instance, and also when its settings gave no id.
std::string Dravik::GameId() {
    return API::DravikAPI::HasInstance() ? API::DravikAPI::Instance()->DravikGameId : std::string();
}

void Dravik::Init() {
    LeastFormNotice::Write(TypeLabel(), "no cloud identity, no backend data managers, never connected");
}

void Dravik::Initialize(const std::string& identityPoolId, bool verbose) {
    engine::Log::Info("Enabled!");
    IdentityPoolId = identityPoolId;
    verboseLogging = verbose;
    if (IdentityPoolId.empty()) {
        ZorvLog::Info(TypeLabel() + ": no identity pool configured; the backend stays offline");
    } else if (IdentityPoolId.find(':') == std::string::npos) {
        ZorvLog::Warn(TypeLabel() + ": the configured identity pool is not of the form region:id");
    }
    // The data managers, the device identifiers and the cloud login come with the backend client; without them
    // there is no login to announce.
    FacebookManager::OnLogin.Add(this, [this] { CheckFacebookLogin(); });
    ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { CheckGoogleLogin(); });
    // A login completed before the subscriptions above would otherwise go unnoticed. After a first
    // Initialize without further events, loginChecks is therefore 2.
    CheckFacebookLogin();
    CheckGoogleLogin();
}

void Dravik::CheckFacebookLogin() {
    ++loginChecks;
    FacebookManager* facebook = FacebookManager::Instance();
    // The manager may not exist yet; the check then still counts but logs nothing.
    if (facebook != nullptr && facebook->IsValidLogin()) {
        ZorvLog::Info(TypeLabel() + ": a social-network login waits for the cloud identity");
    }
}

void Dravik::CheckGoogleLogin() {
    ++loginChecks;
    LoginManager* login = LoginManager::Instance();
    if (login != nullptr && login->IsValidGoogleLogin()) {
        ZorvLog::Info(TypeLabel() + ": a game-service login waits for the cloud identity");
    }
}

}  // namespace Zorv::Dravik
