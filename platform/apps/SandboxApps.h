#pragma once
// An installed-apps double: the ids in `installed` are installed, everything else is not; every query is recorded
// in order, so a test can count how many ran and in which frame.
#include <set>
#include <string>
#include <vector>

#include "platform/apps/Apps.h"

namespace platform {

class SandboxApps : public Apps {
public:
    bool IsPackageInstalled(const std::string& packageName) override;
    bool CanOpenUrlScheme(const std::string& urlScheme) override;

    /// Package ids and URL schemes that count as installed.
    std::set<std::string> installed;
    /// Every id asked for, in order.
    std::vector<std::string> queries;

private:
    bool Ask(const std::string& id);
};

}  // namespace platform
