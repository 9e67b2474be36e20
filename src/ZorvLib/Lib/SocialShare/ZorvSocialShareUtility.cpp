#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/SocialShare/Mail.h"
#include "ZorvLib/Lib/SocialShare/ShareUtility.h"
#include "platform/device/Device.h"
#include "platform/share/Share.h"

namespace Zorv {

bool ZorvSocialShareUtility::IsAndroidPlatform() {
    return platform::Device::Current().Platform() == platform::RuntimePlatform::Android;
}

void ZorvSocialShareUtility::ShareMedia(const std::string& caption, const std::string& message, bool fbShare) {
    ShareMedia(caption, message, nullptr, fbShare);
}

void ZorvSocialShareUtility::ShareMedia(const std::string& caption, const std::string& message,
                                        const std::shared_ptr<Texture2D>&, bool fbShare) {
    if (IsAndroidPlatform()) {
        ShareUtility::ShareText(caption, message, "", "");
        return;
    }
    ZorvLog::Dbg("iOS Share");
    if (!fbShare) {
        platform::Share::Current().ShowShareSheet(caption, message);
        return;
    }
    ZorvLog::Dbg("FB ShareLink");
    ShareLink(caption, message);
}

void ZorvSocialShareUtility::ShareLink(const std::string& caption, const std::string& message) {
    // No social network on this platform: the share sheet is the one way out left.
    ZorvLog::Warn("The social network's link share is not available here; the share sheet opens instead");
    platform::Share::Current().ShowShareSheet(caption, message);
}

void ZorvSocialShareUtility::SendMail(const std::string& subject, const std::string& body,
                                      const std::string& recipients) {
    Mail::SendMail("", body, subject, recipients);
}

}  // namespace Zorv
