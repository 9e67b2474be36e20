#pragma once
// A browser double: every address asked for is recorded, nothing opens. Store links open only while `storeApp`
// says a store app is there.
#include <string>
#include <vector>

#include "platform/browser/Browser.h"

namespace platform {

class SandboxBrowser : public Browser {
public:
    bool OpenURL(const std::string& url) override;

    /// The addresses opened, in order (refused ones are not listed).
    std::vector<std::string> opened;
    /// A store app takes store links.
    bool storeApp = false;
};

}  // namespace platform
