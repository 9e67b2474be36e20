#pragma once
// platform::Apps: which other apps are installed on the device (the cross-promotion never offers a game the player
// already has). Android answers by package id, iOS by an app's URL scheme.
//
// One implementation is current for the process: DesktopApps by default (a desktop has none of our phone games),
// or SandboxApps, a double holding a set of installed ids that counts every query (tests, and --apps sandbox).
// Main thread only; the queries answer at once.
#include <memory>
#include <string>

namespace platform {

class Apps {
public:
    virtual ~Apps() = default;

    /// Whether the app with Android package id `packageName` is installed.
    virtual bool IsPackageInstalled(const std::string& packageName) = 0;
    /// Whether an installed app answers the URL scheme `urlScheme` ("ourgame://").
    virtual bool CanOpenUrlScheme(const std::string& urlScheme) = 0;

    static Apps& Current();
    /// Installs `apps` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<Apps> apps);
    /// The form an --apps flag names: "desktop" (the default) or "sandbox" (nothing installed, every query
    /// logged); false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
