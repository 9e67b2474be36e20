/*
 * Holds the process's one SDK in a function-local slot that Current fills on first use from the
 * selected name. SetCurrent and Select replace or empty the slot, so a reference from Current
 * should not be kept across them.
 */
#include "platform/social/Social.h"

#include "platform/social/DesktopSocial.h"
#include "platform/social/SandboxSocial.h"
#include "platform/PollWork.h"

namespace platform {

namespace {

std::shared_ptr<Social>& Slot() {
    static std::shared_ptr<Social> social;
    return social;
}

std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

Social& Social::Current() {
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            Slot() = std::make_shared<SandboxSocial>(SandboxSocial::ForPlayers());
        } else {
            Slot() = std::make_shared<DesktopSocial>();
        }
    }
    return *Slot();
}

void Social::SetCurrent(std::shared_ptr<Social> social) {
    Slot() = std::move(social);
    PollWork::Note();  // the new one may have answers waiting
}

bool Social::Select(const std::string& name) {
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    // The next Current builds the newly named form; an unknown name has already returned, leaving
    // the slot alone.
    Slot().reset();
    return true;
}

}  // namespace platform
