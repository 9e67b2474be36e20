#include "platform/apps/SandboxApps.h"

#include "engine/core/Log.h"

namespace platform {

bool SandboxApps::IsPackageInstalled(const std::string& packageName) { return Ask(packageName); }

bool SandboxApps::CanOpenUrlScheme(const std::string& urlScheme) { return Ask(urlScheme); }

bool SandboxApps::Ask(const std::string& id) {
    queries.push_back(id);
    const bool found = installed.contains(id);
    engine::Log::Info("Apps: " + id + (found ? " is installed" : " is not installed"));
    return found;
}

}  // namespace platform
