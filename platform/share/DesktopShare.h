#pragma once
// The desktop's share and mail: a desktop has no share sheet, so a shared text goes to the clipboard (through SDL)
// for the player to paste where they like; a mail opens in the desktop's mail program as a mailto: address, handed
// to the system's URL opener as the browser layer hands it links.
#include "platform/share/Share.h"

namespace platform {

class DesktopShare : public Share {
public:
    /// The longest mailto: address handed to the opener; a longer body is cut to fit (and the cut logged).
    static constexpr size_t MAX_MAILTO_BYTES = 32 * 1024;

    void ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                   const std::string& filters) override;
    void ShowShareSheet(const std::string& subject, const std::string& text) override;
    /// The text goes to the clipboard and the picture stays where it was written, named in the log.
    void SharePicture(const std::string& caption, const std::string& message, const std::string& pngPath) override;
    bool SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                  const std::string& recipients) override;
    void CopyToClipboard(const std::string& text) override;
    std::string ClipboardText() const override;

    /// The mailto: address SendMail opens: MailToAddress with the body cut, at a whole character, so that the
    /// address stays within MAX_MAILTO_BYTES; empty (logged) when even the recipients and subject do not fit.
    static std::string FittedMailAddress(const std::string& recipients, const std::string& subject,
                                         const std::string& message);
};

}  // namespace platform
