#pragma once
// The game's front to the web-analytics collector (measurement protocol, version 1). Every feature reports through
// it: events (levels, logins, purchases, gems, boosts, goals, device facts), transactions and items of purchases,
// app views that carry the install campaign and the common custom dimensions, and exception hits made from the
// error lines the game logs while it is online (with every secret taken out first, see AnalyticsRedactor).
//
// It also sets the analytics user id (the advertising id, waited for at most 7 s), sends the device facts once per
// analytics client id, holds every hit of a fresh install back until its first campaign view went out (10 s after
// the user id is known), and clears the downloaded configuration caches once the app was updated.
//
// Hits go out only to a configured collector (ZorvGoogleAnalyticsSetting; none in the shipped asset) and never while
// the device is offline: those wait in a queue of at most MAX_HELD_HITS (the oldest give way) and go out in order
// once the device is online again. Every hit is also raised through OnEventHit, OnTransactionHit or OnItemHit as
// the caller shaped it, whether or not it can be sent.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Singletons/MeasurementHit.h"
#include "ZorvLib/Lib/Singletons/MeasurementProtocolClient.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Steps.h"

namespace Zorv {

class ZorvGoogleAnalytics : public ZorvSingleton<ZorvGoogleAnalytics> {
public:
    /// Plain-store keys: the user id in force, the last app version seen, the client id the device facts went with.
    static constexpr const char* PP_KEY_USER_ID = "AnalyticsUserId";
    static constexpr const char* AppVersionKey = "Version";
    static constexpr const char* PP_KEY_CLIENT_ID = "ZorvGoogleAnalytics.PP_KEY_LAST_SAVED_CLIENT_ID";
    /// An install younger than this many seconds holds its hits back until its campaign view.
    static constexpr float NEW_USER_HOLD_SECONDS = 100.0f;
    /// Real seconds to wait for the advertising id before the best other identity becomes the user id.
    static constexpr float ADV_ID_WAIT_SECONDS = 7.0f;
    /// Game seconds a fresh install's campaign view waits after the user id is known.
    static constexpr float CAMPAIGN_HOLD_SECONDS = 10.0f;
    static constexpr size_t MAX_LABEL = 300;
    static constexpr size_t MAX_TITLE = 1000;
    static constexpr size_t MAX_PATH = 1500;
    /// Exception hits: the stack text, and the description.
    static constexpr size_t MAX_STACK = 1000;
    static constexpr size_t MAX_DESCRIPTION = 1000;
    /// Hits held back (fresh install, offline) at most; the oldest give way.
    static constexpr size_t MAX_HELD_HITS = 200;
    /// Error lines of other threads waiting for the main thread at most; more are not reported.
    static constexpr int MAX_FOREIGN_LINES = 20;

    /// An event as the caller shaped it: empty texts and a value of -1 left out, long texts cut.
    struct EventHit {
        std::string category;
        std::string action;
        std::optional<std::string> label;
        std::optional<int> value;
        std::optional<std::string> docTitle;
        std::optional<std::string> docPath;
        std::optional<std::string> screenName;
    };
    /// A purchase's revenue.
    struct TransactionHit {
        std::string transactionId;
        std::string affiliation;
        std::string currencyCode;
        double revenue = 0.0;
        double shipping = 0.0;
        double tax = 0.0;
    };
    /// What a purchase bought.
    struct ItemHit {
        std::string transactionId;
        std::string name;
        std::string sku;
        double price = 0.0;
        int quantity = 1;
        std::string category;
        std::string currencyCode;
    };

    /// Every hit as the caller shaped it, sent or not.
    static inline engine::Event<const EventHit&> OnEventHit;
    static inline engine::Event<const TransactionHit&> OnTransactionHit;
    static inline engine::Event<const ItemHit&> OnItemHit;
    /// Every measurement hit handed to the collector's queue or posted (tests, diagnostics).
    static inline engine::Event<const MeasurementHit&> OnHitSent;

    /// Nothing in the game writes it; the low-memory relay reads it.
    static inline std::string LastEvent;

    /// The analytics user id in force.
    std::string UserId;
    /// A fresh install whose campaign view has not gone out yet.
    bool BlockAll = false;
    /// Hits held back while BlockAll is set or the device is offline, oldest first.
    std::deque<MeasurementHit> blockedQueue;

    ZorvGoogleAnalytics() = default;

    /// The analytics singleton; null after the quit notice.
    static ZorvGoogleAnalytics* Client() { return HasInstance() ? Instance() : nullptr; }

    /// At launch and when a new session begins: the fresh-install hold, the update check, the user-id wait.
    void Initialize();
    /// On resume: a new session (not a return within 200 s) starts over with Initialize.
    void RefreshPause() override;

    /// Sends an event: common custom dimensions, then the screen name (when given), category, action, label (cut
    /// to 300 characters), value (unless -1), document title (cut to 1,000) and document path (with a leading "/",
    /// cut to 1,500). True when the hit went to the collector or waits for it; false when it cannot go anywhere.
    static bool SendEventHit(const std::string& category, const std::string& action, const std::string& label = "",
                             int value = -1, const std::string& docTitle = "", const std::string& docPath = "",
                             const std::string& screenName = "");
    /// An event without the common custom dimensions and screen name (the one-time goals).
    static bool SendPlainEventHit(const std::string& category, const std::string& action, const std::string& label);
    /// A purchase's revenue: revenue, shipping and tax when not 0 (revenue as 0 in a beta build).
    static bool SendTransactionHit(const TransactionHit& hit);
    /// What a purchase bought: price and quantity always (both 0 in a beta build).
    static bool SendItemHit(const ItemHit& hit);
    /// The event SendEventHit sends, shaped.
    static EventHit MakeEventHit(const std::string& category, const std::string& action, const std::string& label,
                                 int value, const std::string& docTitle, const std::string& docPath,
                                 const std::string& screenName);

    /// An app view with only the common custom dimensions (so that a new backend user id reaches the collector).
    void SendCustomDimensions();
    /// The level being played, else the highest unlocked level.
    static int GetCurrentOrMaxLevel();
    static int GetMaxLevel();
    /// Forgets the cached level configuration and remote configuration (and fetches both at once when asked).
    void DeleteCache(bool reDownloadNow);
    void SetGAVersionEditor() {}

    /// Makes `id` the user id (stored), then sends the device facts when this client id has not sent them yet.
    void SaveUserId(const std::string& id);
    void SubmitOneTimeSystemInfo();
    /// The campaign view: the backend's campaign of this device, else the store's install campaign; clears BlockAll
    /// and lets the held hits go.
    void SendCampaignData();
    /// An error or exception line becomes an exception hit while online (see the class comment).
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);
    /// Compares the stored app version with the running one; on a change stores it and clears the caches.
    void UpdateGAVersionAndName();

    /// The game's hook for a hit: held while BlockAll is set or offline, else posted followed by the held ones.
    bool Send(MeasurementHit hit);
    /// Posts the held hits when nothing holds them any more.
    void FlushHeld();

    MeasurementProtocolClient& client() { return *client_; }

protected:
    void Init() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool SendEvent(const EventHit& hit, bool withDimensions);
    void SetCustomHitDimensions(MeasurementHit& hit);
    engine::Steps WaitForAdvertisingId();
    static void OnLogEntry(const engine::LogEntry& entry);
    static bool IsOffline();

    std::unique_ptr<MeasurementProtocolClient> client_;
    engine::StepsHandle waitForAdvId_{};
    int logListener_ = -1;
    bool overflowWarned_ = false;
};

}  // namespace Zorv
