#pragma once
// A browser double: every address asked for is recorded, nothing opens.
#include <string>
#include <vector>

#include "platform/browser/Browser.h"

namespace platform {

class SandboxBrowser : public Browser {
public:
    bool OpenURL(const std::string& url) override;

    /// The addresses opened, in order (refused ones are not listed).
    std::vector<std::string> opened;
};

}  // namespace platform
