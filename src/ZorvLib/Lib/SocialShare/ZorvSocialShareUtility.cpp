/*
 * Chooses the route by which a text, picture or mail leaves the game. ShareMedia tries the picture
 * first and returns once that share has been requested; with no live picture, or no path from
 * SavePicture, control falls through to the text routes. Those are the plug-in bridge on Android
 * and, elsewhere, the share sheet or a link share.
 */
#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"

#include <filesystem>

#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/SocialShare/Mail.h"
#include "ZorvLib/Lib/SocialShare/ShareUtility.h"
#include "engine/app/App.h"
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
                                        const std::shared_ptr<Texture2D>& picture, bool fbShare) {
    // A shared pointer can still hold a texture that was already destroyed, so both conditions are
    // tested before it is read.
    if (picture && !picture->IsDestroyed()) {
        if (const std::optional<std::string> png = SavePicture(*picture)) {
            platform::Share::Current().SharePicture(caption, message, *png);
            return;
        }
    }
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

std::optional<std::string> ZorvSocialShareUtility::SavePicture(const Texture2D& picture) {
    const std::filesystem::path folder = engine::App::DataDir();
    // With an empty folder the path would be relative, and the picture would land in the working
    // directory.
    if (folder.empty()) {
        ZorvLog::Warn("Share: no data folder for the picture; the text is shared alone");
        return std::nullopt;
    }
    const std::filesystem::path path = folder / SHARED_PICTURE;
    std::string error;
    if (!picture.SavePng(path, &error)) {
        ZorvLog::Warn("Share: the picture cannot be written (" + error + "); the text is shared alone");
        return std::nullopt;
    }
    return path.string();
}

void ZorvSocialShareUtility::ShareLink(const std::string& caption, const std::string& message) {
    // The dialogs answer through the invite manager's frame poll; nobody waits for this answer.
    FbAppRequestManager::Instance();
    // The link target is the game's website address; the caption and message only accompany it.
    platform::LinkShareContent content{Communicator::WEBSITE_URI(), caption, message, ""};
    platform::SocialDialogs::Current().ShareLink(content, nullptr);
}

void ZorvSocialShareUtility::SendMail(const std::string& subject, const std::string& body,
                                      const std::string& recipients) {
    // The order changes here: Mail takes the body before the subject. All four parameters are
    // strings, so the compiler would not notice a swap.
    Mail::SendMail("", body, subject, recipients);
}

}  // namespace Zorv
