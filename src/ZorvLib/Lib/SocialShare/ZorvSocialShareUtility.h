#pragma once
// How a text leaves the game on each platform: on Android through the app's text-share plug-in; elsewhere through
// the operating system's share sheet, or the social network's link share when asked for. A picture goes with its
// text through the platform's picture share. Mail goes through the mail plug-in everywhere. Nothing reports back
// whether the player shared.
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

namespace Zorv {

class ZorvSocialShareUtility {
public:
    ZorvSocialShareUtility() = delete;

    static bool IsAndroidPlatform();
    /// ShareMedia without a picture.
    static void ShareMedia(const std::string& caption, const std::string& message, bool fbShare);
    /// With a picture, the platform's picture share of it (written to SHARED_PICTURE in the data folder) and the
    /// message; without one, or when it cannot be written, the texts alone. `fbShare` only counts for a text share
    /// off Android.
    static void ShareMedia(const std::string& caption, const std::string& message,
                           const std::shared_ptr<Texture2D>& picture, bool fbShare);
    /// Opens a mail to `recipients` with an empty caption.
    static void SendMail(const std::string& subject, const std::string& body, const std::string& recipients);

    /// The file a shared picture is written to, in the data folder; each share overwrites it.
    static constexpr const char* SHARED_PICTURE = "SharedScreenshot.png";

private:
    static std::optional<std::string> SavePicture(const Texture2D& picture);
    static void ShareLink(const std::string& caption, const std::string& message);
};

}  // namespace Zorv
