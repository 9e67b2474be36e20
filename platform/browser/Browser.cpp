/*
 * Decides which addresses may be opened, keeps the process's current browser and implements the
 * recording double. The two address checks hold no state, and the double's OpenURL runs them
 * before it records anything.
 */
#include "platform/browser/Browser.h"

#include "engine/core/Log.h"
#include "platform/browser/DesktopBrowser.h"
#include "platform/browser/SandboxBrowser.h"

namespace platform {

namespace {

constexpr size_t MAX_URL_BYTES = 2048;

std::shared_ptr<Browser>& Slot() {
    static std::shared_ptr<Browser> current;
    return current;
}

}  // namespace

bool Browser::IsOpenable(const std::string& url) {
    if (url.empty() || url.size() > MAX_URL_BYTES) return false;
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) return false;
    const size_t hostStart = url.find("://") + 3;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    // Bytes are read unsigned, otherwise those from 0x80 up could compare as negative and be
    // refused as control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Browser::IsStoreLink(const std::string& url) {
    if (url.size() > MAX_URL_BYTES || url.rfind("market://details?id=", 0) != 0) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

Browser& Browser::Current() {
    if (!Slot()) Slot() = std::make_shared<DesktopBrowser>();
    return *Slot();
}

void Browser::SetCurrent(std::shared_ptr<Browser> browser) { Slot() = std::move(browser); }

bool Browser::Select(const std::string& name) {
    if (name == "desktop") {
        SetCurrent(nullptr);
        return true;
    }
    if (name == "sandbox") {
        SetCurrent(std::make_shared<SandboxBrowser>());
        return true;
    }
    return false;
}

bool SandboxBrowser::OpenURL(const std::string& url) {
    // Without a store app a store link falls through to IsOpenable, which refuses its scheme, so
    // it is logged and not recorded.
    if (storeApp && IsStoreLink(url)) {
        opened.push_back(url);
        return true;
    }
    if (!IsOpenable(url)) {
        engine::Log::Warning("Browser: not an address to open; nothing opens");
        return false;
    }
    opened.push_back(url);
    return true;
}

}  // namespace platform
