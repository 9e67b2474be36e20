#pragma once
// Other players' photos, the one road from a photo address to the image cache: only https addresses are fetched
// (a photo address comes from the backend or the social network, never from us, so nothing else may make the game
// reach out), everything else is refused with one warning line and answers none. Sizes, cache names and the
// 120-hour freshness are the image cache's.
#include <functional>
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

class SocialPhoto {
public:
    using Handler = std::function<void(std::shared_ptr<Zorv::Texture2D>)>;

    SocialPhoto() = delete;

    /// An absolute https address (or, under the loopback test switch, http://127.0.0.1:port/...).
    static bool IsFetchable(const std::string& url);
    /// Hands the photo at `url` to `downloaded` (possibly twice: a stale cached copy, then the fresh one), kept in
    /// memory when `memory`; none at once for an address that IsFetchable refuses.
    static void Load(const std::string& url, Handler downloaded, bool memory);

    /// The photo as the round frames show it: the largest centred circle of it, the rest transparent (with a
    /// one-pixel soft edge), on a square texture of its own.
    static std::shared_ptr<Zorv::Texture2D> Round(const Zorv::Texture2D& photo);
};
