#pragma once
// The measurement-protocol side of the analytics client: it keeps the analytics client id (made once per install),
// the user id and the last screen name, reads the install campaign from the store's referrer, and posts hits to the
// configured collector with the envelope every hit needs (protocol version, property id, client and user id, the
// app's name and version, a cache-busting number, and the time a held hit waited).
//
// The collector address comes from ZorvGoogleAnalyticsSetting and passes ZorvServiceAddress: https only, plain http
// to 127.0.0.1 only behind the test switch. With no usable address and property id nothing is ever posted.
// Failed posts are logged at warning level, never at error level: an error line becomes an exception hit, and a
// collector that is down must not feed itself.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZorvLib/Lib/Singletons/MeasurementHit.h"

namespace Zorv {

class MeasurementProtocolClient {
public:
    struct Campaign {
        std::string source;
        std::string medium;
        std::string name;
        std::string content;
    };

    static constexpr const char* PP_KEY_CLIENT_ID = "MeasurementProtocolClient.ClientId";
    static constexpr const char* COLLECT_PATH = "collect";
    static constexpr const char* PROTOCOL_VERSION = "1";
    static constexpr long POST_TIMEOUT_MS = 20000;
    /// Longest stored client id taken; anything longer (or not made of letters, digits and "-") is made anew.
    static constexpr size_t MAX_CLIENT_ID = 64;
    /// Longest referrer text read, and longest campaign value taken from it.
    static constexpr size_t MAX_REFERRER = 2048;
    static constexpr size_t MAX_CAMPAIGN_VALUE = 200;

    /// Reads the collector address and property id of this run.
    MeasurementProtocolClient();

    /// Whether hits can go anywhere: a usable collector address and a property id.
    bool IsConfigured() const { return !collectUrl_.empty(); }
    /// The address hits are posted to; empty when not configured.
    const std::string& CollectUrl() const { return collectUrl_; }

    /// The analytics client id: read from the plain store, or made and stored (and saved at once) on first need.
    const std::string& ClientId();
    void SetUserId(std::string id) { userId_ = std::move(id); }
    const std::string& UserId() const { return userId_; }
    void SetScreenName(std::string name) { screenName_ = std::move(name); }
    /// The last screen name set; empty before any.
    const std::string& ScreenName() const { return screenName_; }

    /// The install campaign of the store's referrer, read once per run; empty members when there is none.
    const Campaign& InstallCampaign();
    /// The campaign of a referrer text ("utm_source=…&utm_medium=…&utm_campaign=…&utm_content=…"), URL-decoded.
    /// Unknown keys are ignored; an overlong text or value is logged and read as none.
    static Campaign ParseReferrer(std::string_view text);

    /// Posts `hit` with the envelope, at once or as soon as fewer than MAX_IN_FLIGHT posts are under way. False
    /// (nothing posted) when not configured.
    bool Post(const MeasurementHit& hit);

    /// Posts started, posts that came back failed, and posts waiting for their turn.
    int PostsStarted() const { return outbox_->started; }
    int PostsFailed() const { return outbox_->failed; }
    size_t PostsWaiting() const { return outbox_->waiting.size(); }

    /// Posts under way at most: a burst of held hits must not open a connection each at once.
    static constexpr int MAX_IN_FLIGHT = 4;
    /// Posts waiting for their turn at most; the oldest give way.
    static constexpr size_t MAX_WAITING = 200;

private:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Shared with the replies in flight, which may come after this client is gone.
    struct Outbox {
        std::string url;
        std::deque<Fields> waiting;
        int inFlight = 0;
        int started = 0;
        int failed = 0;
        bool overflowWarned = false;
    };
    static void Pump(const std::shared_ptr<Outbox>& outbox);

    std::shared_ptr<Outbox> outbox_ = std::make_shared<Outbox>();
    std::string collectUrl_;
    std::string trackingId_;
    std::string clientId_;
    std::string userId_;
    std::string screenName_;
    Campaign campaign_;
    bool campaignRead_ = false;
};

}  // namespace Zorv
