#pragma once
// Least form of the platform sign-in until the social subsystem is built: this platform has no platform sign-in,
// so Init (run again by Initialize) creates no client.
#include "ZorvLib/Core/ZorvSingleton.h"

class AppleSignInManager : public Zorv::ZorvSingleton<AppleSignInManager> {
public:
    AppleSignInManager() = default;

    void Init() override;
    /// Runs Init once more.
    void Initialize() { Init(); }
    /// Whether the running platform offers the platform sign-in.
    static bool IsSupported() { return false; }
};
