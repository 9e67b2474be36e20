/*
 * Makes a player's login happen on the sandbox social network: one function installs a sandbox
 * with a default account as the current network, the other asks the session to log in and steps
 * the host until it reports a valid login.
 */
#include "support/SandboxSocialLogin.h"

#include <cstring>

#include "ZorvSocial/Core/FacebookManager.h"

namespace testsupport {

std::shared_ptr<platform::SandboxSocial> InstallSandboxSocial(const std::string& userId) {
    auto social = std::make_shared<platform::SandboxSocial>();
    social->defaultAccount = platform::SandboxSocial::Account{userId, "token-of-" + userId};
    platform::Social::SetCurrent(social);
    return social;
}

bool SandboxSocialLogin(engine::testing::Host& host, int maxFrames) {
    // A sandbox installed earlier stays, so a test keeps the user id it chose.
    if (std::strcmp(platform::Social::Current().Name(), "sandbox") != 0) InstallSandboxSocial();
    FacebookManager* session = FacebookManager::Instance();
    session->Login();
    for (int i = 0; i < maxFrames && !session->IsValidLogin(); ++i) host.Step();
    host.Step();
    return session->IsValidLogin();
}

}  // namespace testsupport
