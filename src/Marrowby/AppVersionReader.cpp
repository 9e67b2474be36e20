#include "Marrowby/AppVersionReader.h"

#include <charconv>
#include <vector>

#include "Dravik/Managers/Dravik.h"
#include "ZorvLib/Core/DownloadText.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Ascii.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

/// Every tab, comma and space separates; two in a row give an empty field; nothing is trimmed.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find_first_of("\t, ", start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

bool ReadVersion(std::string_view text, std::vector<long>& parts) {
    parts.clear();
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        long value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return false;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts.size() >= 2 && parts.size() <= 4;
}

}  // namespace

std::string AppVersionReader::CLOUD_PATH() {
    std::string base = staticDataBase().value_or("");
    if (!staticDataBase() && engine::Resources::ResolvePath(std::string("Settings/") + SETTINGS_ASSET, {".json"})) {
        if (std::optional<nlohmann::json> settings = engine::Resources::LoadSettings(SETTINGS_ASSET)) {
            auto it = settings->find("downloadBase");
            if (it != settings->end() && it->is_string()) base = it->get<std::string>();
        }
    }
    std::optional<std::string> address = Zorv::ZorvServiceAddress::Validate(base, "AppVersionReader");
    return address ? *address + CSV_PATH : std::string();
}

void AppVersionReader::Initialize() {
    auto stored = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::shared_ptr<AppVersionInfo>>(
        PP_KEY_APP_VERSION_CSV, nullptr);
    if (stored) SetUpdateInfo(*stored);
    RefreshPause();
}

void AppVersionReader::RefreshPause() {
    ZorvSingleton::RefreshPause();
    Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance();
    if (timers != nullptr && !timers->IsReady(EVENT_LOAD_APPVERSION_CSV, true)) return;
    const std::string url = CLOUD_PATH();
    // No static-data host: the game runs offline and there is no table to ask.
    if (url.empty()) return;
    Zorv::DownloadText* texts = Zorv::DownloadText::Instance();
    if (texts == nullptr) return;
    ++downloadsStarted;
    engine::Ref<AppVersionReader> self(this);
    texts->Download(
        url,
        [self](const std::string& text) {
            if (self) self->FileDownloaded(text);
        },
        true);
}

void AppVersionReader::FileDownloaded(const std::string& text) {
    if (text.empty()) return;
    if (Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance()) {
        timers->ResetRegisterEventHours(EVENT_LOAD_APPVERSION_CSV, LOAD_REFRESH_HOURS);
    }
    if (text.size() > MAX_CSV_BYTES) {
        ZorvLog::Error("Invalid AppVersion csv : the table is larger than " + std::to_string(MAX_CSV_BYTES) + " bytes");
        return;
    }
    std::optional<AppVersionInfo> info = ParseAppVersionCsv(text);
    if (!info) return;
    const std::string json = Zorv::ZorvJsonConvert::SerializeObject(*info, "");
    engine::Log::Warning("App Update Info Downloaded = " + json);
    SetUpdateInfo(*info);
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_APP_VERSION_CSV, *info);
}

std::optional<AppVersionReader::AppVersionInfo> AppVersionReader::ParseAppVersionCsv(std::string_view text) {
    const std::string gameId = GetMyGameId();
    const std::string platform = GetMyPlatform();
    const std::vector<std::string_view> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && engine::Ascii::StartsWithIgnoreCase(lines[i], "GameId")) continue;
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        if (fields.size() < 2) {
            ZorvLog::Warn("Invalid AppVersion csv : line " + std::to_string(i + 1) + " has no separator; skipped");
            continue;
        }
        const std::string_view id = fields[static_cast<size_t>(AppVersionFields::GameId)];
        const std::string_view rowPlatform = fields[static_cast<size_t>(AppVersionFields::Platform)];
        if (id.empty() || rowPlatform.empty() || !engine::Ascii::EqualsIgnoreCase(id, gameId) ||
            !engine::Ascii::EqualsIgnoreCase(rowPlatform, platform)) {
            continue;
        }
        if (fields.size() < 4) {
            ZorvLog::Warn("Invalid AppVersion csv : line " + std::to_string(i + 1) +
                          " of this game has fewer than four fields; skipped");
            continue;
        }
        AppVersionInfo info;
        info.MinimumVersionRequired = std::string(fields[static_cast<size_t>(AppVersionFields::MinimumVersion)]);
        info.LatestGameVersion = std::string(fields[static_cast<size_t>(AppVersionFields::LatestVersion)]);
        return info;
    }
    return std::nullopt;
}

void AppVersionReader::SetUpdateInfo(const AppVersionInfo& info) {
    const std::string current = Zorv::ZorvAppVersion::Name();
    const std::string latest = info.LatestGameVersion.value_or("");
    const std::string minimum = info.MinimumVersionRequired.value_or("");
    updateAvailable = IsLessThan(current, latest);
    forceUpdateRequired = IsLessThan(current, minimum);
    IsFutureVersion = IsLessThan(latest, current);
}

bool AppVersionReader::IsLessThan(const std::string& current, const std::string& target) {
    if (current.empty() || target.empty()) return false;
    std::vector<long> a;
    std::vector<long> b;
    if (!ReadVersion(current, a) || !ReadVersion(target, b)) {
        ZorvLog::Error("Invalid version :" + current + " , " + target);
        return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        // A part that is not there counts lower than any part that is.
        const long x = i < a.size() ? a[i] : -1;
        const long y = i < b.size() ? b[i] : -1;
        if (x != y) return x < y;
    }
    return false;
}

std::string AppVersionReader::GetMyGameId() { return Zorv::Dravik::Dravik::GameId(); }

std::string AppVersionReader::GetMyPlatform() { return Zorv::ZorvLibSetting::IsAmazon() ? "Amazon" : "Android"; }
