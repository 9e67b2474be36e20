#pragma once
// The network-corrected clock: device time minus how far the device clock is ahead of network time, measured from
// the "Date" header of HEAD requests to a configured list of well-known sites (ZorvNetworkSetting). Healthy, one
// request every 200 s of real time; after failures the waits are 10, 20, 50, 100, then 200 s, the next site is asked
// and the offset is 0 (the device clock) until a success. Every outcome is reported to ZorvReachability, whose
// request status is exactly this. The offset lives in memory only. Main thread only.
//
// With no site configured there is no request at all: the clock is the device clock and every attempt counts as a
// failed one for reachability, logged once per run.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingletonUpdater.h"
#include "engine/net/Http.h"

class ZorvUnbiasedTime : public Zorv::ZorvSingletonUpdater<ZorvUnbiasedTime> {
public:
    static constexpr int RETRY_TIME_SEC_SUCCESS = 200;
    static constexpr std::array<int, 5> RETRY_TIME_SEC_FAILED = {10, 20, 50, 100, 200};

    /// Seconds a request may take.
    int PING_TIMEOUT = 10;
    /// Base addresses (scheme and host) of the sites, asked in this order; from the settings asset.
    std::vector<std::string> TIME_SERVER;
    Zorv::DateTime MIN_DATE_TIME;
    Zorv::DateTime MAX_DATE_TIME;

    /// Seconds the device clock is ahead of network time (negative when behind); 0 at start and after a failure.
    float ntpTimeOffset = 0.0f;
    /// Failures since the last (re)start; a success does not reset it.
    int errCount = 0;
    /// The site to ask next; a failure moves on, a success stays.
    int timeServerIndex = 0;
    /// Real time (seconds since app start) of the next request the tick sends.
    float nextHit = 0.0f;
    /// Real time the request in flight started; empty when none.
    std::optional<float> updateProgressStartTime;
    bool isNetworkTimeUpdated = false;
    /// Requests started in this run (log lines only).
    int pingCount = 0;

    ZorvUnbiasedTime();

    /// Local time on the corrected clock (see the tester switches in TestLevels).
    static Zorv::DateTime Now();
    /// UTC time on the corrected clock.
    static Zorv::DateTime UtcNow();
    /// The device's local midnight moved back by the offset (the tester shift does not apply).
    static Zorv::DateTime Today();
    /// UtcNow() as "2024-03-05T14:07:09".
    static std::string UtcIsoString();
    /// The offset of the clock when it exists, else 0.
    static float GetNtpTimeOffset();
    /// GetNtpTimeOffset() in days, rounded to two decimals (halves to even).
    static float DaysMyClockIsAhead();
    static bool IsNetworkTimeUpdated();
    /// Reads an RFC 1123 date ("Sun, 06 Nov 1994 08:49:37 GMT") strictly: digits 0-9 at the digit positions, a month
    /// name "Jan" to "Dec", the separators and "GMT". Anything else (or an impossible date) logs "Error while parsing
    /// date: ...", sets `date` to the earliest date and answers false: a wrong network time would skew every timer.
    static bool TryGetDate(std::string_view source, Zorv::DateTime& date);

    /// Starts one time request and returns at once; the outcome is handled on the main thread later. Without
    /// `force`, a request is skipped while another started less than PING_TIMEOUT + 2 seconds ago is in flight.
    void PingTimeServerNow(bool force);
    /// The site to ask (wrapping to the first one past the end); empty when none is configured.
    std::string GetTimeServer();
    /// Takes the network time from a "Date" header; false (reported as a failure) when it gives none.
    bool ValidateDateHeader(std::string_view dateHeader, const std::string& url);
    /// Strictly between MIN_DATE_TIME and MAX_DATE_TIME.
    bool IsValidNetworkTime(const std::optional<Zorv::DateTime>& date) const;
    /// The failure path; always false.
    bool ReportFailure(const std::string& error, const std::string& url);
    /// Validates the "Date" header of another completed request (a backend reply); failed requests are ignored.
    void GotResponseFromDravikServer(const engine::HttpReply& reply, const std::string& url);
    /// The reset and forced request of a resume.
    void StartNewSession();

    void ZorvUpdate() override;
    void RefreshPause() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Restart();
    void OnTimeReply(const engine::HttpReply& reply, const std::string& url);

    std::unordered_set<engine::HttpRequestId> pending_;
    bool loggedNoServer_ = false;
};
