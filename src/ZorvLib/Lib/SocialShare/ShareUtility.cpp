/*
 * Forwards a text share, its arguments unchanged and in the same order, to the share service the
 * platform currently provides.
 */
#include "ZorvLib/Lib/SocialShare/ShareUtility.h"

#include "platform/share/Share.h"

void ShareUtility::ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                             const std::string& filters) {
    GetPluginClass().ShareText(caption, message, subject, filters);
}

platform::Share& ShareUtility::GetPluginClass() { return platform::Share::Current(); }
