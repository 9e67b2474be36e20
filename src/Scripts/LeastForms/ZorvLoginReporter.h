#pragma once
// Least form of the login reporter until the analytics subsystem is built: it reports the "Default" login once per
// install, and because the analytics client cannot send yet, it leaves the once-only flag unset until a report goes
// out, so the first real report is not lost.
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvLoginReporter : public Zorv::ZorvSingleton<ZorvLoginReporter> {
public:
    /// The flag of a login kind is this prefix followed by the kind.
    static constexpr const char* PP_KEY_LOGIN = "ZorvLoginReporter.Login";
    static constexpr const char* LOGIN_DEFAULT = "Default";

    ZorvLoginReporter() = default;

    void Init() override;
    /// Reports the "Default" login.
    void Initialize();
    /// Sends the login event (category "Login", action `kind`) unless it went out before on this install;
    /// answers whether it is reported now.
    bool ReportLogin(const std::string& kind);
};
