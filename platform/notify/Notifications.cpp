/*
 * Holds the process's one current notification service and builds it on first use from the
 * selected name. Select only stores the name and empties the slot, so the next Current makes the
 * new form.
 */
#include "platform/notify/Notifications.h"

#include "platform/notify/DesktopNotifications.h"
#include "platform/notify/SandboxNotifications.h"

namespace platform {

namespace {

std::shared_ptr<Notifications>& Slot() {
    static std::shared_ptr<Notifications> service;
    return service;
}

// The flag is read before the data folder is known, so the service is made on first use.
std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

const char* StatusName(NotificationStatus status) {
    switch (status) {
    case NotificationStatus::Unavailable: return "Unavailable";
    case NotificationStatus::Unknown: return "Unknown";
    case NotificationStatus::Scheduled: return "Scheduled";
    case NotificationStatus::Delivered: return "Delivered";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "Unknown";
}

Notifications& Notifications::Current() {
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            Slot() = std::make_shared<SandboxNotifications>();
        } else {
            Slot() = std::make_shared<DesktopNotifications>();
        }
    }
    return *Slot();
}

void Notifications::SetCurrent(std::shared_ptr<Notifications> service) { Slot() = std::move(service); }

bool Notifications::Select(const std::string& name) {
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    // Drops an installed service too. A reference taken from Current earlier must not be used
    // after this unless another shared_ptr keeps that service alive.
    Slot().reset();
    return true;
}

}  // namespace platform
