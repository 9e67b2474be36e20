/*
 * Passes a mail request unchanged to the platform's current share service, and writes a result
 * text reported back to the debug log only.
 */
#include "ZorvLib/Lib/SocialShare/Mail.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "platform/share/Share.h"

void Mail::SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                    const std::string& recipients) {
    GetPluginClass().SendMail(caption, message, subject, recipients);
}

platform::Share& Mail::GetPluginClass() { return platform::Share::Current(); }

void Mail::OnMailFinished(const std::string& result) { ZorvLog::Dbg("Mail finished: " + result); }
