#pragma once
// A share double: every call is recorded in order, the clipboard is a text in memory, nothing leaves the process.
// A mail also writes its envelope (recipients, subject, body size) to the log, so a person trying --share sandbox
// sees it went.
#include <string>
#include <vector>

#include "platform/share/Share.h"

namespace platform {

class SandboxShare : public Share {
public:
    enum class Kind { TextShare, ShareSheet, Mail, Picture };
    /// One call as it arrived; the fields a kind does not have stay empty.
    struct Call {
        Kind kind = Kind::TextShare;
        std::string caption;
        std::string message;
        std::string subject;
        /// The text share's filters, or the mail's recipients.
        std::string filtersOrRecipients;
        /// A picture share's PNG, as the file held when it was shared (the game may overwrite the file later).
        std::string png;
    };

    void ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                   const std::string& filters) override;
    void ShowShareSheet(const std::string& subject, const std::string& text) override;
    void SharePicture(const std::string& caption, const std::string& message, const std::string& pngPath) override;
    bool SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                  const std::string& recipients) override;
    void CopyToClipboard(const std::string& text) override;
    std::string ClipboardText() const override { return clipboard; }

    std::vector<Call> calls;
    std::string clipboard;
    /// Every text put on the clipboard, in order.
    std::vector<std::string> copied;
};

}  // namespace platform
