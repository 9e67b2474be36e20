#include "platform/rate/RatePrompt.h"

#include "platform/rate/DesktopRatePrompt.h"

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

}  // namespace platform
