#pragma once
// Asks the configured geo-IP service (ZorvNetworkSetting) for the country and region of the device's address, at
// most every 360 hours, one hour after an attempt that gave nothing usable; the named timer
// "ZorvIpReader.EVENT_FETCH_IP" spaces the fetches. The reply is kept in memory and, at pause and quit, in the
// protected store. OnCountryUpdate is raised when a reply with a country code is at hand. With no service
// configured nothing is ever asked.
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Steps.h"

class ZorvIpReader : public Zorv::ZorvSingleton<ZorvIpReader> {
public:
    /// The service's reply; any member may be missing.
    struct Response {
        std::optional<std::string> country_name;
        std::optional<std::string> country;
        /// Two-letter ISO code.
        std::optional<std::string> country_code;
        std::optional<std::string> region_name;
        std::optional<std::string> region;

        /// A non-empty country_code.
        bool IsSuccess() const;
        /// "<country name> : <code> : <region name>" (names falling back to country and region).
        std::string ToString() const;
    };

    static constexpr int CLIENT_TIMEOUT = 15;
    static constexpr const char* EVENT_FETCH_IP = "ZorvIpReader.EVENT_FETCH_IP";
    static constexpr const char* PP_RESULT_KEY = "ZorvIpReader.PP_RESULT_KEY";
    /// Largest reply read.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    /// The endpoint; from the settings asset, empty when none is configured.
    std::string URL;
    bool isFetching = false;
    /// The kept reply; null when none.
    std::shared_ptr<Response> result;
    /// The running fetch sequence.
    engine::StepsHandle cor;

    static inline engine::Event<> OnCountryUpdate;

    ZorvIpReader();

    /// country_code of the kept reply; empty when there is none.
    std::string CountryCodeISO2() const;
    /// With a country code: country_name, else country; otherwise empty.
    std::string CountryName() const;
    /// With a country code: region_name, else region; otherwise empty.
    std::string RegionName() const;

    /// Restores the stored reply (announcing it when it has a country code) and fetches after 10 s.
    void Initialize();
    /// Starts a fetch after `delay` seconds of game time, unless one is running or the timer is not due.
    void StartFetching(float delay);

    /// The resume hook: a fetch after 5 s.
    void RefreshPause() override;
    /// The pause and quit hook: stops the fetch and stores the kept reply.
    void Save() override;

    /// The fetch, spread over frames.
    engine::Steps FetchIp(float delay);

private:
    static void ReArm(float hours);
    bool loggedNoUrl_ = false;
};

ZORV_RECORD(ZorvIpReader::Response, country_name, country, country_code, region_name, region)
