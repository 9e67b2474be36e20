/*
 * Schedules the time requests and turns their replies into the offset that the static reads
 * subtract from the device clock. Start, RefreshPause and StartNewSession go through Restart to a
 * forced request, while ZorvUpdate sends further ones once nextHit has passed. A reply travels
 * from the callback to OnTimeReply and ends either in ValidateDateHeader storing the offset or in
 * ReportFailure clearing it and advancing the site index. Both set nextHit, so the outcome of one
 * request decides when the next is due.
 */
#include "ZorvLib/Core/ZorvUnbiasedTime.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Scripts/TesterTool/TestLevels.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Setting/ZorvNetworkSetting.h"
#include "engine/core/Time.h"

using Zorv::DateTime;
using Zorv::DateTimeKind;

namespace {

// "Sun, 06 Nov 1994 08:49:37 GMT"
constexpr size_t RFC1123_LENGTH = 29;
// Must stay in calendar order, since TryGetDate takes the position plus one as the month number:
// "Nov" stands at 10 and gives 11.
constexpr std::string_view MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// A HEAD reply has no body; anything more than a few bytes is not a time site.
constexpr size_t MAX_HEAD_BODY_BYTES = 64 * 1024;

float RealNow() { return engine::Time::realtimeSinceStartup(); }

// The names the status codes have in the log lines of the game ("NotFound"); the number when it has none.
std::string StatusName(long status) {
    switch (status) {
        case 100: return "Continue";
        case 101: return "SwitchingProtocols";
        case 300: return "Ambiguous";
        case 301: return "Moved";
        case 302: return "Redirect";
        case 303: return "RedirectMethod";
        case 304: return "NotModified";
        case 305: return "UseProxy";
        case 307: return "TemporaryRedirect";
        case 308: return "PermanentRedirect";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 402: return "PaymentRequired";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 406: return "NotAcceptable";
        case 407: return "ProxyAuthenticationRequired";
        case 408: return "RequestTimeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "LengthRequired";
        case 412: return "PreconditionFailed";
        case 413: return "RequestEntityTooLarge";
        case 414: return "RequestUriTooLong";
        case 415: return "UnsupportedMediaType";
        case 416: return "RequestedRangeNotSatisfiable";
        case 417: return "ExpectationFailed";
        case 421: return "MisdirectedRequest";
        case 426: return "UpgradeRequired";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        case 505: return "HttpVersionNotSupported";
        default: return std::to_string(status);
    }
}

// Reads exactly `count` digits from `at`; the caller must have checked that the range lies inside
// the text. `out` is written only on success.
bool ParseDigits(std::string_view text, size_t at, size_t count, int& out) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

bool ParseFailed(const std::string& why, DateTime& date) {
    ZorvLog::Error("Error while parsing date: " + why);
    date = DateTime::MinValue;
    return false;
}

}  // namespace

ZorvUnbiasedTime::ZorvUnbiasedTime()
    : TIME_SERVER(Zorv::ZorvNetworkSetting::Load().timeServers),
      MIN_DATE_TIME(2020, 1, 1, 0, 0, 0),
      MAX_DATE_TIME(2200, 1, 1, 0, 0, 0) {}

// ---- static reads --------------------------------------------------------------------------------------------

DateTime ZorvUnbiasedTime::Now() {
    if (TestLevels::IS_DEVICE_TIME) return DateTime::Now();
    // The offset is positive when the device is ahead, hence the minus: with an offset of 90, a
    // device reading of 12:01:30 becomes 12:00:00.
    DateTime now = DateTime::Now().AddSeconds(-static_cast<double>(GetNtpTimeOffset()));
    if (TestLevels::UseOffset) now = now.Add(TestLevels::OffsetToUse);
    return now;
}

DateTime ZorvUnbiasedTime::UtcNow() {
    if (TestLevels::IS_DEVICE_TIME) return DateTime::UtcNow();
    DateTime now = DateTime::UtcNow().AddSeconds(-static_cast<double>(GetNtpTimeOffset()));
    if (TestLevels::UseOffset) now = now.Add(TestLevels::OffsetToUse);
    return now;
}

DateTime ZorvUnbiasedTime::Today() {
    if (TestLevels::IS_DEVICE_TIME) return DateTime::Today();
    return DateTime::Today().AddSeconds(-static_cast<double>(GetNtpTimeOffset()));
}

std::string ZorvUnbiasedTime::UtcIsoString() { return ZorvExtensions::ToIsoString(UtcNow()); }

// Answers 0 without a clock instance, so the static reads can be called before one exists.
float ZorvUnbiasedTime::GetNtpTimeOffset() { return HasInstance() ? Instance()->ntpTimeOffset : 0.0f; }

float ZorvUnbiasedTime::DaysMyClockIsAhead() {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(GetNtpTimeOffset()) / 86400.0 * 100.0) / 100.0);
}

bool ZorvUnbiasedTime::IsNetworkTimeUpdated() { return HasInstance() && Instance()->isNetworkTimeUpdated; }

bool ZorvUnbiasedTime::TryGetDate(std::string_view source, DateTime& date) {
    // Trailing blanks are harmless; anything else outside the fixed form is not.
    while (!source.empty() && (source.back() == ' ' || source.back() == '\t')) source.remove_suffix(1);
    // Must come before the fixed-position reads below, which index up to character 28 without a
    // length check of their own.
    if (source.size() != RFC1123_LENGTH) {
        return ParseFailed("the text has " + std::to_string(source.size()) + " characters instead of " +
                               std::to_string(RFC1123_LENGTH) + ".",
                           date);
    }
    if (source.substr(3, 2) != ", " || source[7] != ' ' || source[11] != ' ' || source[16] != ' ' ||
        source[19] != ':' || source[22] != ':' || source.substr(25) != " GMT") {
        return ParseFailed("the text is not of the form \"Sun, 06 Nov 1994 08:49:37 GMT\".", date);
    }
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ParseDigits(source, 5, 2, day) || !ParseDigits(source, 12, 4, year) || !ParseDigits(source, 17, 2, hour) ||
        !ParseDigits(source, 20, 2, minute) || !ParseDigits(source, 23, 2, second)) {
        return ParseFailed("a number field holds something other than the digits 0 to 9.", date);
    }
    auto month = std::find(std::begin(MONTHS), std::end(MONTHS), source.substr(8, 3));
    if (month == std::end(MONTHS)) return ParseFailed("unknown month name.", date);
    DateTime parsed;
    if (!DateTime::TryCreate(year, static_cast<int>(month - std::begin(MONTHS)) + 1, day, hour, minute, second, 0,
                             DateTimeKind::Utc, parsed)) {
        return ParseFailed("the fields make no valid date and time.", date);
    }
    date = parsed;
    return true;
}

// ---- requests ------------------------------------------------------------------------------------------------

void ZorvUnbiasedTime::Start() { Restart(); }

// Cancels what is still in flight: the ids PingTimeServerNow stored and the callback has not yet
// erased.
void ZorvUnbiasedTime::OnDestroy() {
    for (engine::HttpRequestId id : pending_) engine::Http::Cancel(id);
    pending_.clear();
}

void ZorvUnbiasedTime::RefreshPause() { Restart(); }

void ZorvUnbiasedTime::StartNewSession() { Restart(); }

// The offset is left alone, so the reads keep the previous correction until the forced request has
// an outcome. Clearing errCount brings the first failure wait back to 10 s.
void ZorvUnbiasedTime::Restart() {
    updateProgressStartTime.reset();
    isNetworkTimeUpdated = false;
    errCount = 0;
    nextHit = RealNow() + RETRY_TIME_SEC_SUCCESS;
    PingTimeServerNow(true);
}

void ZorvUnbiasedTime::ZorvUpdate() {
    // Sending does not move nextHit, so while a request runs this can call again tick after tick;
    // the in-flight check in PingTimeServerNow holds back duplicates.
    if (RealNow() > nextHit) PingTimeServerNow(false);
}

std::string ZorvUnbiasedTime::GetTimeServer() {
    if (TIME_SERVER.empty()) return {};
    // ReportFailure lets the index run past the end and the wrap happens here: with three sites, a
    // failure at index 2 gives 3, which becomes 0 at the next request.
    if (timeServerIndex < 0 || timeServerIndex >= static_cast<int>(TIME_SERVER.size())) timeServerIndex = 0;
    return TIME_SERVER[static_cast<size_t>(timeServerIndex)];
}

void ZorvUnbiasedTime::PingTimeServerNow(bool force) {
    // With the default timeout a request holds back unforced ones for 12 s; after that another may
    // start even if no reply has come.
    if (!force && updateProgressStartTime && RealNow() - *updateProgressStartTime < PING_TIMEOUT + 2) return;

    if (TIME_SERVER.empty()) {
        // Offline by configuration: nothing to ask, so no warnings every few minutes, only the schedule goes on.
        if (!loggedNoServer_) ZorvLog::Info("ZorvUnbiasedTime: no time site is configured; the device clock is used.");
        loggedNoServer_ = true;
        isNetworkTimeUpdated = false;
        ntpTimeOffset = 0.0f;
        if (Zorv::ZorvReachability::HasInstance()) Zorv::ZorvReachability::Instance()->ReportInternetResponse(false);
        // Capped before the addition so that the counter cannot overflow.
        errCount = std::min(errCount, INT32_MAX - 1) + 1;
        nextHit = RealNow() + RETRY_TIME_SEC_FAILED[static_cast<size_t>(std::min(errCount - 1, 4))];
        return;
    }

    ++pingCount;
    ZorvLog::Warn("[" + std::to_string(pingCount) + "]$$$$$$$ PingTimeServerNow: " + (force ? "True" : "False"));
    std::string url = GetTimeServer();
    // False from the moment a request starts, though the last offset stays in use until the reply.
    isNetworkTimeUpdated = false;
    updateProgressStartTime = RealNow();

    engine::HttpOptions options;
    options.timeoutMs = static_cast<long>(PING_TIMEOUT) * 1000;
    options.maxBodyBytes = MAX_HEAD_BODY_BYTES;
    // The callback keeps a Ref instead of a bare `this`, because the clock may be gone when the
    // reply arrives; get() is then null.
    engine::Ref<ZorvUnbiasedTime> self(this);
    // The id is known only once Head returns, after the callback has been built, so the two share
    // it through this pointer.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = engine::Http::Head(
        url,
        [self, url, id](const engine::HttpReply& reply) {
            ZorvUnbiasedTime* clock = self.get();
            if (clock == nullptr) return;
            clock->pending_.erase(*id);
            clock->OnTimeReply(reply, url);
        },
        options);
    pending_.insert(*id);
}

// Sorts replies into three kinds: a successful 2xx, whose date is read; another HTTP status,
// reported by name; and the rest, such as status 0 or a 2xx without success, reported with the
// reply's error text.
void ZorvUnbiasedTime::OnTimeReply(const engine::HttpReply& reply, const std::string& url) {
    bool successStatus = reply.status >= 200 && reply.status <= 299;
    if (successStatus && reply.success) {
        auto date = reply.headers.find("Date");
        if (date != reply.headers.end()) {
            // A repeated header arrives joined by ", "; the first value is the one that counts.
            std::string_view value = date->second;
            // The date itself has ", " at position 3, so the cut is made at the fixed length and
            // not at the first comma.
            if (value.size() > RFC1123_LENGTH && value.substr(RFC1123_LENGTH, 2) == ", ") {
                value = value.substr(0, RFC1123_LENGTH);
            }
            ValidateDateHeader(value, url);
        } else {
            ReportFailure("ZorvUnbiasedTime.Can't find Date response header value", url);
        }
    } else if (reply.status != 0 && !successStatus) {
        ReportFailure("ZorvUnbiasedTime.Response has error:" + StatusName(reply.status), url);
    } else {
        ReportFailure("ZorvUnbiasedTime.GetOnlineTimeAsync.Exception:" + reply.error, url);
    }
    // Cleared after success and failure alike. Otherwise a request begun at 0 s that fails at 1 s
    // would be due again at 11 s, yet still be held back by the 12 s check.
    updateProgressStartTime.reset();
}

bool ZorvUnbiasedTime::ValidateDateHeader(std::string_view dateHeader, const std::string& url) {
    std::string error;
    DateTime networkDate;
    if (dateHeader.empty()) {
        error = "Couldn't find Date response header value";
    } else if (!TryGetDate(dateHeader, networkDate)) {
        error = "Couldn't parse Date response header value: " + std::string(dateHeader);
    } else if (!IsValidNetworkTime(networkDate)) {
        error = "Date is not valid in header";
    }
    if (!error.empty()) return ReportFailure(error, url);

    ZorvLog::Warn("[" + std::to_string(pingCount) + "]@@@@@SUCCESS: ValidNetworkTime:" + networkDate.ToString() +
                  " at " + engine::Http::RedactUrl(url));
    // Header dates carry whole seconds and the reply's travel time is not taken out, so the offset
    // includes both errors. Device 12:01:30 against network 12:00:00 gives 90.
    ntpTimeOffset = static_cast<float>((DateTime::UtcNow() - networkDate).TotalSeconds());
    if (Zorv::ZorvReachability::HasInstance()) Zorv::ZorvReachability::Instance()->ReportInternetResponse(true);
    isNetworkTimeUpdated = true;
    // errCount is left as it is: after three failures and then this success, the next failure
    // makes it 4 and waits 100 s.
    nextHit = RealNow() + RETRY_TIME_SEC_SUCCESS;
    return true;
}

// An empty date is refused, and so are the bounds themselves: with the default minimum, 2020-01-01
// 00:00:00 fails and one second later passes.
bool ZorvUnbiasedTime::IsValidNetworkTime(const std::optional<DateTime>& date) const {
    return date && *date > MIN_DATE_TIME && *date < MAX_DATE_TIME;
}

bool ZorvUnbiasedTime::ReportFailure(const std::string& error, const std::string& url) {
    // A configured address could carry a key in its query; the log never shows it.
    std::string shown = engine::Http::RedactUrl(url);
    ZorvLog::Warn(error + " at " + shown);
    ntpTimeOffset = 0.0f;
    ZorvLog::Warn("Failed to get timeoffset at " + shown);
    if (Zorv::ZorvReachability::HasInstance()) Zorv::ZorvReachability::Instance()->ReportInternetResponse(false);
    isNetworkTimeUpdated = false;
    errCount = std::min(errCount, INT32_MAX - 1) + 1;
    timeServerIndex = timeServerIndex >= INT32_MAX - 1 ? 0 : timeServerIndex + 1;
    // The first failure after a restart makes errCount 1 and picks index 0, so 10 s; from the
    // fifth on, index 4 gives 200 s.
    nextHit = RealNow() + RETRY_TIME_SEC_FAILED[static_cast<size_t>(std::min(errCount - 1, 4))];
    return false;
}

// Lets backend replies serve as a time source: a valid date also puts the clock's own next request
// 200 s from now, while a reply without one takes the full failure path and drops the offset to 0.
// The in-flight state is not touched, since no request started here has ended.
void ZorvUnbiasedTime::GotResponseFromDravikServer(const engine::HttpReply& reply, const std::string& url) {
    if (!reply.error.empty()) return;
    auto date = reply.headers.find("Date");
    ValidateDateHeader(date != reply.headers.end() ? std::string_view(date->second) : std::string_view{}, url);
}
