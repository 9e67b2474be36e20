#pragma once
// The desktop's answer: none of the publisher's phone games can be installed here, so every query says no.
#include "platform/apps/Apps.h"

namespace platform {

class DesktopApps : public Apps {
public:
    bool IsPackageInstalled(const std::string& packageName) override;
    bool CanOpenUrlScheme(const std::string& urlScheme) override;
};

}  // namespace platform
