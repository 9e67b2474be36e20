#include "Scripts/LeastForms/AppleSignInManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void AppleSignInManager::Init() {
    // Initialize runs this again; say what this is only the first time.
    if (!IsInited && !IsSupported()) LeastFormNotice::Write(TypeLabel(), "no platform sign-in on this platform");
}
