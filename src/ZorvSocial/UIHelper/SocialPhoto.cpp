#include "ZorvSocial/UIHelper/SocialPhoto.h"

#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "engine/net/Http.h"
#include "platform/browser/Browser.h"

bool SocialPhoto::IsFetchable(const std::string& url) {
    if (!platform::Browser::IsOpenable(url)) return false;
    if (url.rfind("https://", 0) == 0) return true;
    // The loopback test servers speak plain http, and only while the test switch is on.
    return Zorv::ZorvServiceAddress::LoopbackHttpAllowed() && url.rfind("http://127.0.0.1:", 0) == 0;
}

void SocialPhoto::Load(const std::string& url, Handler downloaded, bool memory) {
    if (!downloaded) return;
    if (!IsFetchable(url)) {
        ZorvLog::Warn("A photo address that is not https is not fetched: " + engine::Http::RedactUrl(url));
        downloaded(nullptr);
        return;
    }
    Zorv::DownloadImage::Instance()->Download(url, std::move(downloaded), memory);
}
