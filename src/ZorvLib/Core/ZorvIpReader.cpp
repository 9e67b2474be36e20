#include "ZorvLib/Core/ZorvIpReader.h"

#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvWebRequest.h"
#include "ZorvLib/Setting/ZorvNetworkSetting.h"

namespace {

constexpr float RETRY_HOURS = 1.0f;
constexpr float REFRESH_HOURS = 360.0f;

bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

std::string Preferred(const std::optional<std::string>& first, const std::optional<std::string>& second) {
    if (HasText(first)) return *first;
    return second.value_or(std::string());
}

}  // namespace

bool ZorvIpReader::Response::IsSuccess() const { return HasText(country_code); }

std::string ZorvIpReader::Response::ToString() const {
    return Preferred(country_name, country) + " : " + country_code.value_or(std::string()) + " : " +
           Preferred(region_name, region);
}

ZorvIpReader::ZorvIpReader() : URL(Zorv::ZorvNetworkSetting::Load().geoIpUrl) {}

std::string ZorvIpReader::CountryCodeISO2() const {
    if (!result || !result->IsSuccess()) return {};
    return *result->country_code;
}

std::string ZorvIpReader::CountryName() const {
    if (!result || !result->IsSuccess()) return {};
    return Preferred(result->country_name, result->country);
}

std::string ZorvIpReader::RegionName() const {
    if (!result || !result->IsSuccess()) return {};
    return Preferred(result->region_name, result->region);
}

void ZorvIpReader::Initialize() {
    result = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<Response>>(PP_RESULT_KEY, nullptr);
    if (result && result->IsSuccess()) OnCountryUpdate.Invoke();
    StartFetching(10.0f);
}

void ZorvIpReader::StartFetching(float delay) {
    if (URL.empty()) {
        if (!loggedNoUrl_) ZorvLog::Dbg("ZorvIpReader: no geo-IP service is configured.");
        loggedNoUrl_ = true;
        return;
    }
    if (isFetching || !Zorv::ZorvEventManager::Instance()->IsReady(EVENT_FETCH_IP, true)) return;
    if (cor.valid()) StopSteps(cor);
    cor = StartSteps(FetchIp(delay));
}

void ZorvIpReader::RefreshPause() { StartFetching(5.0f); }

void ZorvIpReader::Save() {
    if (cor.valid()) StopSteps(cor);
    cor = {};
    isFetching = false;
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_RESULT_KEY, result, "");
}

void ZorvIpReader::ReArm(float hours) { Zorv::ZorvEventManager::Instance()->ResetRegisterEventHours(EVENT_FETCH_IP, hours); }

engine::Steps ZorvIpReader::FetchIp(float delay) {
    isFetching = true;
    co_await engine::Seconds{delay};

    engine::HttpOptions options;
    options.timeoutMs = CLIENT_TIMEOUT * 1000L;
    options.maxBodyBytes = MAX_REPLY_BYTES;
    Zorv::ZorvWebRequest request = Zorv::ZorvWebRequest::Get(URL, options);
    co_await request.Done();
    isFetching = false;

    const engine::HttpReply& reply = request.reply();
    if (reply.status == 0) {
        // No answer at all (no network, time-out): not worth a line, the hour's wait is enough.
        ReArm(RETRY_HOURS);
    } else if (!reply.success) {
        ZorvLog::Warn(engine::Http::RedactUrl(URL) + " Failed: " + reply.error);
        ReArm(RETRY_HOURS);
    } else if (!reply.body.empty()) {
        result = Zorv::ZorvJsonConvert::Deserialize<std::shared_ptr<Response>>(reply.body, nullptr);
        if (!result) {
            ReArm(RETRY_HOURS);
        } else if (!result->IsSuccess()) {
            ZorvLog::Error("Failed to get ip-config: ");
            ReArm(RETRY_HOURS);
        } else {
            ReArm(REFRESH_HOURS);
            OnCountryUpdate.Invoke();
        }
    }
    request.Dispose();
}
