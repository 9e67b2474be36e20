#pragma once
// platform::Share: carrying a text out of the game: the system's text share (the chooser on Android, the share sheet
// on iOS), a picture with its text, a mail, and the clipboard.
//
// One implementation is current for the process: DesktopShare by default (the text goes to the clipboard, a mail
// opens as a mailto: address through the system's URL opener), or SandboxShare, which records every call (tests,
// and --share sandbox). Nothing reports back whether the player really shared or sent. Main thread only.
#include <memory>
#include <string>

namespace platform {

class Share {
public:
    virtual ~Share() = default;

    /// The phone's plain-text share: `message` is shared, `caption` titles the chooser, `subject` and `filters`
    /// are passed on as given (the game passes them empty).
    virtual void ShareText(const std::string& caption, const std::string& message, const std::string& subject,
                           const std::string& filters) = 0;
    /// The operating system's share sheet with `subject` and `text`.
    virtual void ShowShareSheet(const std::string& subject, const std::string& text) = 0;
    /// The phone's share of a picture with a text: the PNG file at `pngPath` (in the app's private folder) with
    /// `message`, the chooser titled `caption`.
    virtual void SharePicture(const std::string& caption, const std::string& message, const std::string& pngPath) = 0;
    /// Opens a mail to `recipients` (comma-separated addresses) with `subject` and `message` as its body; `caption`
    /// is passed on as given. False (logged) when no mail can be opened.
    virtual bool SendMail(const std::string& caption, const std::string& message, const std::string& subject,
                          const std::string& recipients) = 0;
    /// Puts `text` on the clipboard.
    virtual void CopyToClipboard(const std::string& text) = 0;
    /// What the clipboard holds now (empty when nothing or unknown).
    virtual std::string ClipboardText() const = 0;

    /// The mailto: address of a mail: the recipients and the subject and body as query fields, every byte outside
    /// the unreserved set percent-encoded, so that no text of the mail can add a field or a header.
    static std::string MailToAddress(const std::string& recipients, const std::string& subject,
                                     const std::string& body);

    static Share& Current();
    /// Installs `share` as current; null goes back to the desktop form.
    static void SetCurrent(std::shared_ptr<Share> share);
    /// The form a --share flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform
