/*
 * Keeps the process's one Apps object in a shared slot. An empty slot means the desktop form,
 * which Current builds when first asked.
 */
#include "platform/apps/Apps.h"

#include "platform/apps/DesktopApps.h"
#include "platform/apps/SandboxApps.h"

namespace platform {

namespace {

std::shared_ptr<Apps>& Slot() {
    static std::shared_ptr<Apps> current;
    return current;
}

}  // namespace

Apps& Apps::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopApps>();
    return *Slot();
}

void Apps::SetCurrent(std::shared_ptr<Apps> apps) { Slot() = std::move(apps); }

bool Apps::Select(const std::string& name) {
    if (name == "desktop") {
        SetCurrent(nullptr);
        return true;
    }
    if (name == "sandbox") {
        // Selecting the sandbox again installs a new double, so the earlier one's installed ids
        // and recorded queries do not carry over.
        SetCurrent(std::make_shared<SandboxApps>());
        return true;
    }
    return false;
}

}  // namespace platform
