/*
 * Checks a photo's address before passing it to the image cache, and separately cuts a loaded
 * photo to a circle.
 */
#include "ZorvSocial/UIHelper/SocialPhoto.h"

#include <algorithm>
#include <cmath>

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
        // The refusal is answered inside this call, so a caller must be ready for its handler to
        // run before Load returns.
        downloaded(nullptr);
        return;
    }
    Zorv::DownloadImage::Instance()->Download(url, std::move(downloaded), memory);
}

std::shared_ptr<Zorv::Texture2D> SocialPhoto::Round(const Zorv::Texture2D& photo) {
    // At least 1, so the new texture never has a zero side.
    const int side = std::max(1, std::min(photo.width(), photo.height()));
    auto round = std::make_shared<Zorv::Texture2D>(side, side, Zorv::Texture2D::Format::RGBA32);
    // Centres the square: a 100 by 60 photo gives side 60, left 20 and bottom 0, dropping 20
    // columns on each side.
    const int left = (photo.width() - side) / 2;
    const int bottom = (photo.height() - side) / 2;
    const float radius = static_cast<float>(side) / 2.0f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            // Cover is the distance from the pixel's centre to the rim, limited to 0 to 1. With
            // side 60, pixel (0, 30) lies about 29.5 from the centre and gets about 0.5, so alpha
            // 255 becomes 126; the corner (0, 0) lies about 41.7 away and gets 0.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            SDL_Color c = photo.GetPixel(left + x, bottom + y);
            c.a = static_cast<Uint8>(std::lround(static_cast<float>(c.a) * cover));
            round->SetPixel(x, y, c);
        }
    }
    return round;
}
