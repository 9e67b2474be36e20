#pragma once
// The desktop's browser: xdg-open runs as a child process with the address as its single argument (no shell, so
// nothing in the address is ever read as a command); the game does not wait for it.
#include "platform/browser/Browser.h"

namespace platform {

class DesktopBrowser : public Browser {
public:
    static constexpr const char* OPENER = "xdg-open";

    bool OpenURL(const std::string& url) override;
    /// Starts the opener on `url` unchecked; callers check the address first (OpenURL its links, the share layer
    /// its mailto: addresses). False (logged) when the opener cannot start.
    static bool Launch(const std::string& url);
};

}  // namespace platform
