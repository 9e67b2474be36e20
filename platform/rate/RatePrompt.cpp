/*
 * Keeps the process's one rate prompt in a slot that Current fills with the desktop form when
 * empty. Unlike SetCurrent with null, Select builds the new form at once, so it starts with fresh
 * flags; an unknown name leaves the slot untouched.
 */
#include "platform/rate/RatePrompt.h"

#include "platform/rate/DesktopRatePrompt.h"
#include "platform/rate/SandboxRatePrompt.h"

namespace platform {

namespace {
std::shared_ptr<RatePrompt>& Slot() {
    static std::shared_ptr<RatePrompt> current;
    return current;
}
}  // namespace

RatePrompt& RatePrompt::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopRatePrompt>();
    return *Slot();
}

void RatePrompt::SetCurrent(std::shared_ptr<RatePrompt> prompt) { Slot() = std::move(prompt); }

bool RatePrompt::Select(const std::string& name) {
    if (name == "desktop") {
        Slot() = std::make_shared<DesktopRatePrompt>();
    } else if (name == "sandbox") {
        Slot() = std::make_shared<SandboxRatePrompt>();
    } else {
        return false;
    }
    return true;
}

}  // namespace platform
