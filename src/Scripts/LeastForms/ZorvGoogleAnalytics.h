#pragma once
// Least form of the web-analytics client until the analytics subsystem is built: the event hits the game sends,
// shaped as the measurement protocol wants them (label cut to 300 characters, document title to 1,000, path
// prefixed with "/" and cut to 1,500, no value for -1), handed to whoever listens (a test, later the real client)
// and counted. There is no collector yet, so no hit is sent.
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

namespace Zorv {

class ZorvGoogleAnalytics : public ZorvSingleton<ZorvGoogleAnalytics> {
public:
    /// Plain-store key of the last app version seen.
    static constexpr const char* AppVersionKey = "Version";
    /// Hits are held back while the install is younger than this many seconds.
    static constexpr float NEW_USER_HOLD_SECONDS = 100.0f;
    static constexpr size_t MAX_LABEL = 300;
    static constexpr size_t MAX_TITLE = 1000;
    static constexpr size_t MAX_PATH = 1500;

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

    /// Every hit as it would be sent.
    static inline engine::Event<const EventHit&> OnEventHit;
    static inline engine::Event<const TransactionHit&> OnTransactionHit;
    static inline engine::Event<const ItemHit&> OnItemHit;

    ZorvGoogleAnalytics() = default;

    void Init() override;
    /// Holds hits back on a fresh install, clears the user id and reads the last app version seen.
    void Initialize();

    /// Takes one event hit (empty texts and a value of -1 are left out), raises OnEventHit and counts it as unsent
    /// on the instance when there is one. Nothing is sent: answers false.
    static bool SendEventHit(const std::string& category, const std::string& action, const std::string& label = "",
                             int value = -1, const std::string& docTitle = "", const std::string& docPath = "",
                             const std::string& screenName = "");
    /// Take a transaction or item hit as SendEventHit takes an event hit: raised, counted, not sent.
    static bool SendTransactionHit(const TransactionHit& hit);
    static bool SendItemHit(const ItemHit& hit);
    /// The hit SendEventHit would send.
    static EventHit MakeEventHit(const std::string& category, const std::string& action, const std::string& label,
                                 int value, const std::string& docTitle, const std::string& docPath,
                                 const std::string& screenName);

    /// Set by Initialize while the install is fresh.
    bool holdHits = false;
    /// The analytics user id; cleared by Initialize.
    std::string userId;
    /// The app version stored under AppVersionKey ("0" when none).
    std::string lastVersion = "0";
    /// Hits taken and not sent.
    int unsentHits = 0;
};

}  // namespace Zorv
