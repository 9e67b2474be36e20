#pragma once
// platform::Browser: opening an address in the system's browser (the VIP terms and their help links).
//
// One implementation is current for the process: DesktopBrowser by default (the system's URL opener, xdg-open,
// started with the address as its one argument and never through a shell), or SandboxBrowser, which only records
// the addresses (tests, and --browser sandbox). Only http and https addresses are opened, and store links
// ("market://details?id=...") where a store app takes them (none on a desktop). Main thread only.
#include <memory>
#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    /// Hands `url` to the browser; false (logged) when it is not an http(s) address or the opener cannot start.
    virtual bool OpenURL(const std::string& url) = 0;

    /// An absolute http or https address without spaces or control characters, at most 2,048 bytes.
    static bool IsOpenable(const std::string& url);
    /// A link into the phone's store app: "market://details?id=" and more, without spaces or control characters,
    /// at most 2,048 bytes.
    static bool IsStoreLink(const std::string& url);

    static Browser& Current();
    /// Installs `browser` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<Browser> browser);
    /// The browser a --browser flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
