/*
 * Holds the process's one game service and the name of the form to build when the slot is empty.
 * Current builds that form on first use, SetCurrent replaces it, and Select changes the name and
 * empties the slot.
 */
#include "platform/gameservice/GameService.h"

#include "platform/gameservice/DesktopGameService.h"
#include "platform/gameservice/SandboxGameService.h"
#include "platform/PollWork.h"

namespace platform {

namespace {

std::shared_ptr<GameService>& Slot() {
    static std::shared_ptr<GameService> service;
    return service;
}

std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::UiSignInRequired: return "UiSignInRequired";
        case SignInStatus::DeveloperError: return "DeveloperError";
        case SignInStatus::NetworkError: return "NetworkError";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::AlreadyInProgress: return "AlreadyInProgress";
        case SignInStatus::Failed: return "Failed";
        case SignInStatus::NotAuthenticated: return "NotAuthenticated";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Failed";
}

GameService& GameService::Current() {
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            // Handed over while its queue is still empty: queued answers capture the object's
            // address.
            Slot() = std::make_shared<SandboxGameService>(SandboxGameService::ForPlayers());
        } else {
            Slot() = std::make_shared<DesktopGameService>();
        }
    }
    return *Slot();
}

void GameService::SetCurrent(std::shared_ptr<GameService> service) {
    Slot() = std::move(service);
    PollWork::Note();  // the new one may have answers waiting
}

bool GameService::Select(const std::string& name) {
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    // Without this, a service already built would outlive the new choice. References taken from
    // Current earlier must not be used past this point.
    Slot().reset();
    return true;
}

}  // namespace platform
