/*
 * Holds the process's one share form in a slot that Current fills with a DesktopShare when it
 * finds it empty; SetCurrent and Select replace what the slot holds. It also builds mail
 * addresses, and gives the sandbox form its bodies, which append one record per share or mail and
 * keep clipboard texts apart from those records.
 */
#include "platform/share/Share.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "platform/share/DesktopShare.h"
#include "platform/share/SandboxShare.h"
#include "platform/share/UriEncoding.h"

namespace platform {

namespace {

std::shared_ptr<Share>& Slot() {
    static std::shared_ptr<Share> current;
    return current;
}

}  // namespace

std::string Share::MailToAddress(const std::string& recipients, const std::string& subject,
                                 const std::string& body) {
    std::string address = "mailto:" + UriEncoding::Encode(recipients, "@,");
    // An empty field is skipped, and the separator turns to '&' only once a field is written.
    // Recipients "a,b" with no subject and the body "x y" give "mailto:a,b?body=x%20y"; with the
    // subject "Hi" they give "mailto:a,b?subject=Hi&body=x%20y".
    char separator = '?';
    for (const auto& [field, value] : {std::pair{"subject=", &subject}, std::pair{"body=", &body}}) {
        if (value->empty()) continue;
        address += separator;
        address += field + UriEncoding::Encode(*value, "");
        separator = '&';
    }
    return address;
}

Share& Share::Current() {
    // The reference lasts only while the slot or another owner keeps the form, so don't hold it
    // across SetCurrent.
    if (!Slot()) Slot() = std::make_shared<DesktopShare>();
    return *Slot();
}

void Share::SetCurrent(std::shared_ptr<Share> share) { Slot() = std::move(share); }

bool Share::Select(const std::string& name) {
    if (name == "desktop") {
        SetCurrent(nullptr);
        return true;
    }
    if (name == "sandbox") {
        SetCurrent(std::make_shared<SandboxShare>());
        return true;
    }
    return false;
}

void SandboxShare::ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                             const std::string& filters) {
    // The braces fill Call by position, so the order here must follow its fields; swapped strings
    // would still compile.
    calls.push_back({Kind::TextShare, caption, message, subject, filters, {}});
}

void SandboxShare::ShowShareSheet(const std::string& subject, const std::string& text) {
    calls.push_back({Kind::ShareSheet, {}, text, subject, {}, {}});
}

void SandboxShare::SharePicture(const std::string& caption, const std::string& message, const std::string& pngPath) {
    std::ifstream file(pngPath, std::ios::binary);
    // A file that can't be opened reads as no bytes: the call is still recorded, with an empty
    // png.
    std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    calls.push_back({Kind::Picture, caption, message, {}, {}, std::move(png)});
}

bool SandboxShare::SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                            const std::string& recipients) {
    calls.push_back({Kind::Mail, caption, message, subject, recipients, {}});
    // Only the envelope: a body may carry what only its recipient should read.
    engine::Log::Info("Share (sandbox): a mail to '" + recipients + "', subject '" + subject + "', " +
                      std::to_string(message.size()) + " bytes of body");
    return true;
}

void SandboxShare::CopyToClipboard(const std::string& text) {
    clipboard = text;
    copied.push_back(text);
}

}  // namespace platform
