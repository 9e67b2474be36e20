#pragma once
// How a text leaves the game on each platform: on Android through the app's text-share plug-in; elsewhere through
// the operating system's share sheet, or the social network's link share when asked for. Mail goes through the
// mail plug-in everywhere. Nothing reports back whether the player shared.
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

namespace Zorv {

class ZorvSocialShareUtility {
public:
    ZorvSocialShareUtility() = delete;

    static bool IsAndroidPlatform();
    /// ShareMedia without a picture.
    static void ShareMedia(const std::string& caption, const std::string& message, bool fbShare);
    /// Shares the texts; `picture` is not used (no platform path here takes one). `fbShare` only counts off Android.
    static void ShareMedia(const std::string& caption, const std::string& message,
                           const std::shared_ptr<Texture2D>& picture, bool fbShare);
    /// Opens a mail to `recipients` with an empty caption.
    static void SendMail(const std::string& subject, const std::string& body, const std::string& recipients);

private:
    static void ShareLink(const std::string& caption, const std::string& message);
};

}  // namespace Zorv
