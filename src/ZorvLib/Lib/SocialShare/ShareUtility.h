#pragma once
// The text-share bridge: on a phone, the app's own share plug-in (CLASS_NAME, its "ShareTextOnly"); here, the
// platform's share layer, which stands for it with the same arguments.
#include <string>

#include "engine/core/Component.h"

namespace platform {
class Share;
}

class ShareUtility : public engine::Component {
public:
    static constexpr const char* CLASS_NAME = "com.zorv.sharingutility.NativeSharing";
    static constexpr const char* METHOD_NAME = "ShareTextOnly";

    /// Shares `message` as plain text; `subject` and `filters` go to the plug-in as given.
    static void ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                          const std::string& filters);
    /// The service the calls go to (the plug-in's stand-in); never none here.
    static platform::Share& GetPluginClass();
};
