/*
 * Initialize passes the default kind to ReportLogin, which looks up a stored flag for that kind,
 * hands the hit to the analytics client and sets the flag only after the client answers true.
 */
#include "Scripts/LeastForms/ZorvLoginReporter.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "Scripts/LeastForms/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"

void ZorvLoginReporter::Init() {
    LeastFormNotice::Write(TypeLabel(), "reports the default login only; the flag waits for a hit that was sent");
}

void ZorvLoginReporter::Initialize() { ReportLogin(LOGIN_DEFAULT); }

bool ZorvLoginReporter::ReportLogin(const std::string& kind) {
    // Each kind has its own flag: "Default" is kept under "ZorvLoginReporter.LoginDefault".
    const std::string key = std::string(PP_KEY_LOGIN) + kind;
    if (Zorv::ZorvPlayerPrefs::GetBool(key, false)) return false;
    Zorv::ZorvGoogleAnalytics* analytics = Zorv::ZorvGoogleAnalytics::Instance();
    if (analytics == nullptr || !analytics->SendEventHit("Login", kind)) {
        ZorvLog::Dbg(TypeLabel() + ": login " + kind + " not reported yet");
        return false;
    }
    // Not reached while SendEventHit answers false, so a later call tries again.
    Zorv::ZorvPlayerPrefs::SetBool(key, true);
    return true;
}
