/*
 * Chooses the process's sign-in form and turns the values of two enums into text. The selected
 * name and the slot are separate state: Select stores the name and empties the slot, and Current
 * builds the named form on its next call. An installed form stays in the slot until it is replaced
 * or Select clears it.
 */
#include "platform/signin/AppleSignIn.h"

#include "platform/signin/DesktopAppleSignIn.h"
#include "platform/signin/SandboxAppleSignIn.h"

namespace platform {

namespace {

std::shared_ptr<AppleSignIn>& Slot() {
    static std::shared_ptr<AppleSignIn> signIn;
    return signIn;
}

std::string& SelectedName() {
    static std::string name = "desktop";
    return name;
}

}  // namespace

const char* AppleAuthorizationErrorCodeName(AppleAuthorizationErrorCode code) {
    switch (code) {
        case AppleAuthorizationErrorCode::Unknown: return "Unknown";
        case AppleAuthorizationErrorCode::Canceled: return "Canceled";
        case AppleAuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
        case AppleAuthorizationErrorCode::NotHandled: return "NotHandled";
        case AppleAuthorizationErrorCode::Failed: return "Failed";
    }
    // Reached when code holds a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

const char* AppleCredentialStateName(AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Revoked: return "Revoked";
        case AppleCredentialState::Authorized: return "Authorized";
        case AppleCredentialState::NotFound: return "NotFound";
        case AppleCredentialState::Transferred: return "Transferred";
    }
    return "NotFound";
}

AppleSignIn& AppleSignIn::Current() {
    if (!Slot()) {
        if (SelectedName() == "sandbox") {
            Slot() = std::make_shared<SandboxAppleSignIn>(SandboxAppleSignIn::ForPlayers());
        } else {
            Slot() = std::make_shared<DesktopAppleSignIn>();
        }
    }
    return *Slot();
}

void AppleSignIn::SetCurrent(std::shared_ptr<AppleSignIn> signIn) { Slot() = std::move(signIn); }

bool AppleSignIn::Select(const std::string& name) {
    // Checked before anything changes, so a refused name leaves the selection and the current form
    // as they were.
    if (name != "desktop" && name != "sandbox") return false;
    SelectedName() = name;
    // Dropped even when the name is unchanged: the next Current builds a fresh form.
    Slot().reset();
    return true;
}

}  // namespace platform
