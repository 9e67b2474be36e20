#pragma once
// The button that writes to support: a mail to the configured support address with room for the player's own words,
// then a block of device and game data that lets support find the player's records. The block is enciphered with
// the support cipher (ZorvCrypter), so only the maker reads it; its clear text is never logged. One class serves
// the feedback mail (IsContactUs) and the account-deletion mail (the subject differs).
//
// A tap also clears the cached configuration and fetches it again, at most once every CONTACT_US_CLEAR_CACHE_TIME
// seconds (the first tap of an install always does), so that a player who writes about a fault runs on the newest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DravikAPI/API/Model/RegisterDeviceRequest.h"
#include "Marrowby/GameGoals/GameStoreData.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Lib/Currency/BillingTransaction.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class ContactUsButton : public Zorv::ZorvButtonInteractable {
public:
    static constexpr const char* NL = "\n";
    static constexpr const char* CONTACT_US_CLEAR_CACHE_EVENT = "ContactUsClearCache";
    static constexpr float CONTACT_US_CLEAR_CACHE_TIME = 180.0f;
    static constexpr const char* FEEDBACK_SUBJECT = "Plinkory Feedback ";
    static constexpr const char* DELETION_SUBJECT = "Plinkory Account Deletion ";
    /// The empty lines at the top of the body where the player writes.
    static constexpr int WRITING_LINES = 25;
    static constexpr int LONG_RULE = 84;
    static constexpr int SHORT_RULE = 42;
    /// How many of the latest purchase records the block carries.
    static constexpr int PURCHASES_IN_MAIL = 10;

    /// The data block: who the player is to the backend and the store, and what the game holds for them. Made
    /// afresh for each mail; a source that does not exist leaves its member out.
    class MyDeviceData {
    public:
        MyDeviceData();

        int64_t tier() const { return tier_; }
        const Zorv::Dravik::API::RegisterDeviceRequest& device() const { return device_; }
        const Zorv::LocalAnalytics::Data& data() const { return data_; }
        const Zorv::GameStoreData& gameStore() const { return gameStore_; }
        /// None when the billing manager does not exist.
        const std::optional<std::string>& billingStatus() const { return billingStatus_; }
        /// The latest purchase records, oldest first; none when the billing manager does not exist.
        const std::optional<std::vector<Zorv::BillingTransaction>>& purchases() const { return purchases_; }

    private:
        int64_t tier_ = 0;
        Zorv::Dravik::API::RegisterDeviceRequest device_;
        Zorv::LocalAnalytics::Data data_;
        Zorv::GameStoreData gameStore_;
        std::optional<std::string> billingStatus_;
        std::optional<std::vector<Zorv::BillingTransaction>> purchases_;
    };

    /// True: the feedback mail; false: the account-deletion mail.
    bool IsContactUs = true;

    /// The base click and tap guard, the configuration refresh when due, then the mail.
    void OnClick() override;
    /// The mail's body: WRITING_LINES line feeds, the rules around the header line, the data block (enciphered
    /// unless `isTesterMail`; empty when it cannot be written or enciphered), the closing rule and two line feeds.
    static std::string GetBodyNew(bool isTesterMail);
    /// "[<marks><spend>] <platform> : <system language>": "Beta: " on an iOS store beta, ":Tester" for a tester
    /// of the remote configuration, the purchase spend level when above 0.
    static std::string GetHeader();
    /// The feedback mail with the data block in plain JSON, for testers' own builds.
    void SendMailForTester();

    /// The configured support address; empty (logged) when there is none.
    static std::string SupportAddress();
    /// Clears the cached configuration and fetches it again when the named timer is due, then re-arms the timer.
    /// True when it cleared.
    static bool ClearCacheWhenDue();

private:
    /// The JSON of a fresh MyDeviceData, indented, null members left out; empty on failure (logged).
    static std::string DataBlockJson();
};

ZORV_RECORD(ContactUsButton::MyDeviceData, tier, device, data, gameStore, billingStatus, purchases)
