/*
 * Keeps the process's one referrer in a function-local static that every access goes through.
 * Current fills an empty slot with the desktop form, so SetCurrent with null and Select with
 * "desktop" only have to empty it.
 */
#include "platform/analytics/InstallReferrer.h"

#include "platform/analytics/DesktopInstallReferrer.h"
#include "platform/analytics/SandboxInstallReferrer.h"

namespace platform {

namespace {
std::shared_ptr<InstallReferrer>& Slot() {
    static std::shared_ptr<InstallReferrer> current;
    return current;
}
}  // namespace

// The reference holds no share of the object: a later SetCurrent can destroy it, so ask again
// instead of keeping it.
InstallReferrer& InstallReferrer::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopInstallReferrer>();
    return *Slot();
}

void InstallReferrer::SetCurrent(std::shared_ptr<InstallReferrer> referrer) { Slot() = std::move(referrer); }

bool InstallReferrer::Select(const std::string& name) {
    if (name == "desktop") {
        SetCurrent(nullptr);
        return true;
    }
    if (name == "sandbox") {
        SetCurrent(std::make_shared<SandboxInstallReferrer>());
        return true;
    }
    return false;
}

}  // namespace platform
