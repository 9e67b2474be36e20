#pragma once
// The mail bridge: on a phone, the app's own mail plug-in (CLASS_NAME, its "SendMail"); here, the platform's share
// layer, which opens the mail with the same arguments.
#include <string>

#include "engine/core/Component.h"

namespace platform {
class Share;
}

class Mail : public engine::Component {
public:
    static constexpr const char* CLASS_NAME = "com.zorv.socialutility.MailSender";
    static constexpr const char* METHOD_NAME = "SendMail";

    /// Opens a mail to `recipients` with `subject` and `message` as its body; `caption` goes on as given.
    static void SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                         const std::string& recipients);
    static platform::Share& GetPluginClass();
    /// Where the plug-in may report a result text; no result changes anything.
    void OnMailFinished(const std::string& result);
};
