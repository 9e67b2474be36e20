#pragma once
// A social-network login as a player makes one, through the sandbox network: the sandbox becomes the process's
// social network with one account, the session asks for the login and frames run until the SDK has answered.
// Answers whether the login completed. The caller puts the desktop form back with platform::Social::SetCurrent(null).
#include <memory>
#include <string>

#include "engine/testing/Host.h"
#include "platform/social/SandboxSocial.h"

namespace testsupport {

/// Installs a sandbox network whose logins log in `userId`.
std::shared_ptr<platform::SandboxSocial> InstallSandboxSocial(const std::string& userId = "1000000001");

/// Logs in through the installed sandbox (installing one when the current network is another) and runs frames
/// until the login completed or `maxFrames` ran.
bool SandboxSocialLogin(engine::testing::Host& host, int maxFrames = 30);

}  // namespace testsupport
