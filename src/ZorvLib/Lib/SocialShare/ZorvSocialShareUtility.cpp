#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"

#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/SocialShare/Mail.h"
#include "ZorvLib/Lib/SocialShare/ShareUtility.h"
#include "platform/device/Device.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "platform/share/Share.h"
#include "platform/share/SocialDialogs.h"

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
    // The dialogs answer through the invite manager's frame poll; nobody waits for this answer.
    FbAppRequestManager::Instance();
    platform::LinkShareContent content{Communicator::WEBSITE_URI(), caption, message, ""};
    platform::SocialDialogs::Current().ShareLink(content, nullptr);
}

void ZorvSocialShareUtility::SendMail(const std::string& subject, const std::string& body,
                                      const std::string& recipients) {
    Mail::SendMail("", body, subject, recipients);
}

}  // namespace Zorv
