/*
 * Stands in for a share sheet by putting the text on the SDL clipboard, and sends mail by building
 * a mailto: address for DesktopBrowser to launch. The address is built from recipients and subject
 * first, and the body is then added character by character while it fits.
 */
#include "platform/share/DesktopShare.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/share/UriEncoding.h"

namespace platform {

void DesktopShare::ShareText(const std::string&, const std::string& message, const std::string&,
                             const std::string&) {
    CopyToClipboard(message);
    engine::Log::Info("Share: no share sheet on a desktop; the text is on the clipboard to paste");
}

void DesktopShare::ShowShareSheet(const std::string& subject, const std::string& text) {
    ShareText({}, text, subject, {});
}

void DesktopShare::SharePicture(const std::string&, const std::string& message, const std::string& pngPath) {
    CopyToClipboard(message);
    engine::Log::Info("Share: no share sheet on a desktop; the picture is at " + pngPath +
                      " and the text is on the clipboard");
}

bool DesktopShare::SendMail(const std::string&, const std::string& message, const std::string& subject,
                            const std::string& recipients) {
    const std::string address = FittedMailAddress(recipients, subject, message);
    // An empty address means that nothing fitted, so the launcher is not called and the caller
    // gets false.
    return !address.empty() && DesktopBrowser::Launch(address);
}

std::string DesktopShare::FittedMailAddress(const std::string& recipients, const std::string& subject,
                                            const std::string& message) {
    // Built with an empty body, so that the size check below judges the recipients and subject
    // alone.
    std::string address = MailToAddress(recipients, subject, {});
    if (address.size() >= MAX_MAILTO_BYTES) {
        engine::Log::Warning("Share: the mail's recipients and subject are too long for an address; no mail opens");
        return {};
    }
    if (!message.empty()) {
        // The body opens the query with "?" unless the address already has one, say for the
        // subject, and then joins it with "&".
        address += address.find('?') == std::string::npos ? "?body=" : "&body=";
        // Whole characters only, so that the mail program never meets half of one.
        size_t at = 0;
        while (at < message.size()) {
            const size_t length = UriEncoding::SequenceLength(std::string_view(message).substr(at));
            const std::string piece = UriEncoding::Encode(std::string_view(message).substr(at, length), "");
            // The encoded piece is measured, since encoding can make a character longer than its
            // raw bytes. When a three-byte character does not fit, all three bytes are left out
            // and `at` still points to its start, so the log counts raw message bytes.
            if (address.size() + piece.size() > MAX_MAILTO_BYTES) {
                engine::Log::Warning("Share: the mail's body was cut after " + std::to_string(at) + " of " +
                                     std::to_string(message.size()) + " bytes to fit an address");
                break;
            }
            address += piece;
            // The loop ends only because `at` grows, so SequenceLength has to give at least 1 for
            // text that is not empty.
            at += length;
        }
    }
    return address;
}

void DesktopShare::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning(std::string("Share: the clipboard cannot be set: ") + SDL_GetError());
    }
}

std::string DesktopShare::ClipboardText() const {
    if (!SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    // SDL hands over a buffer that the caller must free, so it is released only after the copy
    // into `out`.
    SDL_free(text);
    return out;
}

}  // namespace platform
