#pragma once
// platform::InstallReferrer: the store's record of how the player came to install the game, as the text the store
// hands over ("utm_source=…&utm_medium=…&utm_campaign=…&utm_content=…", URL-encoded). The analytics client reads
// the install campaign from it.
//
// One implementation is current for the process: DesktopInstallReferrer by default (a desktop install comes from
// no store, so there is no referrer), or a SandboxInstallReferrer that a test (or "--referrer sandbox") installs.
// Main thread only.
#include <memory>
#include <string>

namespace platform {

class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    /// The referrer text as the store gave it; empty when there is none.
    virtual std::string ReferrerText() const = 0;

    static InstallReferrer& Current();
    /// Installs `referrer` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<InstallReferrer> referrer);
    /// "desktop" or "sandbox" (the sandbox's sample campaign); false for any other name.
    static bool Select(const std::string& name);
};

}  // namespace platform
