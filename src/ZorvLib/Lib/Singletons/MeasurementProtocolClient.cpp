/*
 * Wraps a hit in its envelope and feeds it to the collector through a bounded outbox. The
 * constructor decides once whether posting is possible: collectUrl_ gets a value only when both an
 * address and a property id are there, and Post refuses while it is empty. Post appends to the
 * waiting list and calls Pump, which starts requests up to the in-flight limit. Each reply frees
 * its place and calls Pump again, so the list drains without a timer. The client id and the
 * install campaign are fetched on first need and then kept.
 */
#include "ZorvLib/Lib/Singletons/MeasurementProtocolClient.h"

#include <random>

#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Core/ZorvGuid.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalyticsSetting.h"
#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/InstallReferrer.h"

namespace Zorv {
namespace {

// Letters are compared by ASCII range, so the verdict does not hang on the locale as isalnum
// would; an empty id fails.
bool IsClientId(std::string_view id) {
    if (id.empty() || id.size() > MeasurementProtocolClient::MAX_CLIENT_ID) return false;
    for (char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!ok) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a blank, "%XX" a byte; a broken escape stays as written.
std::string FormDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // Two digits make one byte: "%2F" gives 2 * 16 + 15 = 47, a slash. After the skip of
            // 2, the loop's own ++i steps past the last digit.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The cache-busting number: its own generator, so that posting never moves the game's seeded draws.
std::string CacheBuster() {
    static std::mt19937 generator{std::random_device{}()};
    return std::to_string(std::uniform_int_distribution<int>(1, 2'000'000'000)(generator));
}

}  // namespace

MeasurementProtocolClient::MeasurementProtocolClient() {
    const ZorvGoogleAnalyticsSetting& setting = ZorvGoogleAnalyticsSetting::Instance();
    const std::optional<std::string> base = ZorvServiceAddress::Validate(setting.collectorUrl, "ZorvGoogleAnalytics");
    // Leaving early keeps collectUrl_ empty, which is what IsConfigured reads.
    if (!base) return;
    if (setting.trackingId.empty()) {
        ZorvLog::Warn("ZorvGoogleAnalytics: a collector is configured without a property id; no hit is sent");
        return;
    }
    collectUrl_ = *base + COLLECT_PATH;
    outbox_->url = collectUrl_;
    trackingId_ = setting.trackingId;
}

const std::string& MeasurementProtocolClient::ClientId() {
    if (!clientId_.empty()) return clientId_;
    if (engine::PlayerPrefs::HasKey(PP_KEY_CLIENT_ID)) {
        std::string stored = engine::PlayerPrefs::GetString(PP_KEY_CLIENT_ID, "");
        if (IsClientId(stored)) {
            clientId_ = std::move(stored);
            return clientId_;
        }
        ZorvLog::Warn("ZorvGoogleAnalytics: the stored client id is not an id; a new one is made");
    }
    clientId_ = ZorvGuid::NewGuid();
    engine::PlayerPrefs::SetString(PP_KEY_CLIENT_ID, clientId_);
    // Written at once: a crash before the next save must not make this install a second client.
    engine::PlayerPrefs::Save();
    return clientId_;
}

MeasurementProtocolClient::Campaign MeasurementProtocolClient::ParseReferrer(std::string_view text) {
    Campaign campaign;
    if (text.size() > MAX_REFERRER) {
        ZorvLog::Warn("ZorvGoogleAnalytics: the install referrer is too long to read; no campaign");
        return campaign;
    }
    // Each turn cuts off one pair up to the next '&'. A piece without '=' is passed over, and so
    // is the empty piece in "a=1&&b=2".
    while (!text.empty()) {
        const size_t end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        // Split first and decoded after, so an encoded "%26" or "%3D" inside a value stays part of
        // it instead of ending it.
        const std::string key = FormDecode(pair.substr(0, eq));
        std::string value = FormDecode(pair.substr(eq + 1));
        if (value.size() > MAX_CAMPAIGN_VALUE) {
            ZorvLog::Warn("ZorvGoogleAnalytics: the install referrer's " + engine::Log::Escape(key, 40) +
                          " is too long; left out");
            continue;
        }
        if (key == "utm_source") campaign.source = std::move(value);
        else if (key == "utm_medium") campaign.medium = std::move(value);
        else if (key == "utm_campaign") campaign.name = std::move(value);
        else if (key == "utm_content") campaign.content = std::move(value);
    }
    return campaign;
}

const MeasurementProtocolClient::Campaign& MeasurementProtocolClient::InstallCampaign() {
    if (!campaignRead_) {
        // Marked before the read, so a referrer that yields nothing is not asked for again.
        campaignRead_ = true;
        campaign_ = ParseReferrer(platform::InstallReferrer::Current().ReferrerText());
    }
    return campaign_;
}

bool MeasurementProtocolClient::Post(const MeasurementHit& hit) {
    if (!IsConfigured()) return false;
    std::vector<std::pair<std::string, std::string>> fields = {
        {"v", PROTOCOL_VERSION},
        {"tid", trackingId_},
        {"cid", ClientId()},
        {"t", MeasurementHit::TypeName(hit.Type())},
        {"ds", "app"},
        {"an", Communicator::GAME_NAME},
        {"aid", Communicator::PACKAGE()},
        {"av", ZorvAppVersion::Name()},
    };
    if (!userId_.empty()) fields.emplace_back("uid", userId_);
    for (const auto& field : hit.Parameters()) fields.push_back(field);
    // The time held goes out as an age: held at 1,000 ms and posted at 61,000 ms gives 60000. A
    // device clock set back in between would make the age negative, which the floor of 0 prevents.
    if (hit.heldSinceMs > 0) {
        fields.emplace_back("qt", std::to_string(std::max<int64_t>(0, engine::Clock::UtcNowMs() - hit.heldSinceMs)));
    }
    fields.emplace_back("z", CacheBuster());

    if (outbox_->waiting.size() >= MAX_WAITING) {
        // Making room before the append keeps the list at MAX_WAITING at most, and the hit in hand
        // is still taken.
        outbox_->waiting.pop_front();
        if (!outbox_->overflowWarned) {
            outbox_->overflowWarned = true;
            ZorvLog::Warn("ZorvGoogleAnalytics: the collector is slower than the hits; the oldest waiting are dropped");
        }
    }
    outbox_->waiting.push_back(std::move(fields));
    Pump(outbox_);
    return true;
}

void MeasurementProtocolClient::Pump(const std::shared_ptr<Outbox>& outbox) {
    while (outbox->inFlight < MAX_IN_FLIGHT && !outbox->waiting.empty()) {
        Fields fields = std::move(outbox->waiting.front());
        outbox->waiting.pop_front();
        engine::HttpOptions options;
        options.timeoutMs = POST_TIMEOUT_MS;
        // With redirects off, a hit goes to the configured address and is not passed on to
        // another.
        options.maxRedirects = 0;
        // Counted before the request starts, so even a reply that came back at once would find its
        // place to free.
        ++outbox->inFlight;
        ++outbox->started;
        // A weak pointer keeps a request from prolonging the outbox's life: once the client is
        // gone, a late reply finds nothing to lock and stops, and the hits still waiting go with
        // the client.
        std::weak_ptr<Outbox> weak = outbox;
        engine::Http::PostForm(outbox->url, fields, [weak](const engine::HttpReply& reply) {
            std::shared_ptr<Outbox> alive = weak.lock();
            if (!alive) return;
            --alive->inFlight;
            if (!reply.success) {
                // A failed hit is counted and logged but not queued again.
                ++alive->failed;
                ZorvLog::Warn("ZorvGoogleAnalytics: the collector did not take a hit (status " +
                              std::to_string(reply.status) + ")");
            }
            Pump(alive);
        });
    }
    // The overflow warning is armed again only once the list has run empty, so one long jam is
    // logged once.
    if (outbox->waiting.empty()) outbox->overflowWarned = false;
}

}  // namespace Zorv
