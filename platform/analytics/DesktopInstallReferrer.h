#pragma once
// The desktop form: nothing installed this game from a store, so there is no referrer.
#include "platform/analytics/InstallReferrer.h"

namespace platform {

class DesktopInstallReferrer : public InstallReferrer {
public:
    std::string ReferrerText() const override { return {}; }
};

}  // namespace platform
