/*
 * Decides which level table the game loads, the packaged one or a downloaded copy, and fetches
 * that copy. The configured base becomes PATH, a due check starts one request, and its reply is
 * parsed, checked and stored before the level tables reload. GetRawData parses and checks the
 * stored text again on each call, so nothing parsed is kept between loads. An empty PATH stops new
 * downloads, but a copy stored earlier can still be chosen.
 */
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"

#include <set>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

// The name parse warnings of a downloaded copy carry, so that they are not taken for the packaged table's.
constexpr const char* DOWNLOADED_TABLE_NAME = "downloaded level config";

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

// Missing settings or a missing key leave `base` empty, which SetDownloadBase accepts silently as
// "no downloads". A value that is not text ends the same way, but is logged.
void LevelsConfigDownloader::Init() {
    std::string base;
    if (std::optional<nlohmann::json> settings = engine::Resources::LoadSettings(SETTINGS_ASSET)) {
        auto it = settings->find("downloadBase");
        if (it != settings->end() && it->is_string()) {
            base = it->get<std::string>();
        } else if (it != settings->end()) {
            ZorvLog::Error("LevelsConfigDownloader: \"downloadBase\" of the settings is not a text; no downloads");
        }
    }
    SetDownloadBase(base);
}

bool LevelsConfigDownloader::SetDownloadBase(std::string_view base) {
    // Cleared before any check, so every refusal below also drops a base that was set earlier.
    PATH.clear();
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    if (base.empty()) return true;
    std::string_view rest;
    bool secure = false;
    if (base.starts_with("https://")) {
        rest = base.substr(8);
        secure = true;
    } else if (base.starts_with("http://")) {
        rest = base.substr(7);
    } else {
        ZorvLog::Error("LevelsConfigDownloader: the download base must be an HTTPS address; no downloads");
        return false;
    }
    // The authority is what stands before the first slash: "localhost:8080/data" gives
    // "localhost:8080". An '@' is refused only here, while '?' and '#' are refused anywhere in the
    // base, because DownloadNow appends its own query to PATH.
    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || authority.find('@') != std::string_view::npos ||
        base.find_first_of("?#") != std::string_view::npos) {
        ZorvLog::Error("LevelsConfigDownloader: the download base must be a plain address without credentials, "
                       "query or fragment; no downloads");
        return false;
    }
    if (!secure) {
        // Cuts off the port, but not a part of an IPv6 address. In "[::1]:8080" no ']' follows the
        // last colon, so the host is "[::1]"; in plain "[::1]" the last colon lies inside the
        // brackets and the whole authority is kept.
        const size_t colon = authority.rfind(':');
        const std::string_view host =
            colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos
                ? authority.substr(0, colon)
                : authority;
        if (!IsLoopbackHost(host)) {
            ZorvLog::Error("LevelsConfigDownloader: the download base must be an HTTPS address; no downloads");
            return false;
        }
    }
    PATH = std::string(base) + REMOTE_FILE;
    return true;
}

void LevelsConfigDownloader::RefreshPause() {
    ZorvSingleton::RefreshPause();
    Initialize();
}

void LevelsConfigDownloader::Initialize() {
    // Without a stored date MinValue makes the elapsed time huge, so a first start downloads at
    // once.
    const Zorv::DateTime last = Zorv::ZorvPlayerPrefs::GetDate(PP_LAST_FETCH_DATE, Zorv::DateTime::MinValue);
    if (Zorv::DateTime::UtcNow() - last > Zorv::TimeSpan::FromHours(FETCH_INTERVAL_HOURS)) DownloadNow();
}

void LevelsConfigDownloader::DownloadNow() {
    if (PATH.empty()) {
        ZorvLog::Info("LevelsConfigDownloader: no download base configured; the packaged level config is used");
        return;
    }
    // pendingRequest_ holds a single id, so a second request would overwrite the first one's.
    if (IsDownloading()) return;
    // Varied once a day, so that caches between us and the host hand out at most a day-old copy.
    const std::string url = PATH + "?d=" + Zorv::DateTime::UtcNow().ToString("yyyyMMdd");
    engine::HttpOptions options;
    options.maxBodyBytes = MAX_DOWNLOAD_BYTES;
    options.timeoutMs = DOWNLOAD_TIMEOUT_MS;
    // The copy comes from the configured host only: a redirect elsewhere fails the download.
    options.maxRedirects = 0;
    pendingRequest_ = engine::Http::Get(
        url,
        [](const engine::HttpReply& reply) {
            // The reply arrives later and the singleton may be gone by then, so it is looked up
            // again instead of capturing `this`.
            if (LevelsConfigDownloader::HasInstance()) LevelsConfigDownloader::Instance()->OnReply(reply);
        },
        options);
}

// The id is cleared first, so that a failed request does not count as under way. A failure leaves
// the fetch date alone, and the next Initialize may try again.
void LevelsConfigDownloader::OnReply(const engine::HttpReply& reply) {
    pendingRequest_ = 0;
    if (!reply.success) {
        ZorvLog::Error(engine::Http::RedactUrl(PATH) + " Failed to download text: " + reply.error);
        return;
    }
    FileDownloaded(reply.body);
}

bool LevelsConfigDownloader::IsUsableTable(const FileData& table, const FileData& packaged, std::string& reason) {
    if (!table.IsComplete()) {
        reason = "it did not read completely (" + std::to_string(table.InvalidLines) + " malformed lines, " +
                 std::to_string(table.InvalidCells) + " malformed cells" +
                 (table.VersionInvalid ? ", a malformed version line)" : ")");
        return false;
    }
    const IntTable& rows = table.Data;
    // Must come before the reads below: they use columns 1 and 4 unchecked, and `*levels.begin()`
    // needs at least one row.
    if (rows.Empty() || rows.Columns() < COLUMNS) {
        reason = "it has no rows";
        return false;
    }
    std::set<int> levels;
    for (int r = 0; r < rows.Rows(); ++r) levels.insert(rows(r, 1));
    // The set is sorted, so its first element is the lowest level and one look finds any negative
    // number. Duplicate levels collapse into one entry and are not refused.
    if (levels.count(0) > 0 || *levels.begin() < 0) {
        reason = "a row has no level number";
        return false;
    }
    for (int r = 0; r < rows.Rows(); ++r) {
        const int level = rows(r, 1);
        // Only levels past the designed ones must name a level to reuse. With 4000 designed
        // levels, row 4001 may reuse 4000 if the table has a row for 4000, but not 4001. Rows
        // above the supported maximum are skipped, not refused.
        if (level <= GlobalData::LAST_DESIGNED_LEVEL || level > GlobalData::MAX_SUPPORTED_LEVELS) continue;
        const int reused = rows(r, 4);
        if (reused < 1 || reused > GlobalData::LAST_DESIGNED_LEVEL || levels.count(reused) == 0) {
            reason = "level " + std::to_string(level) + " reuses level " + std::to_string(reused) +
                     ", which it does not hold";
            return false;
        }
    }
    const IntTable& local = packaged.Data;
    // A packaged table with too few columns, such as an empty one, cannot serve as a yardstick, so
    // this comparison is then left out.
    if (local.Columns() >= COLUMNS) {
        for (int r = 0; r < local.Rows(); ++r) {
            if (local(r, 1) > 0 && levels.count(local(r, 1)) == 0) {
                reason = "it lacks level " + std::to_string(local(r, 1)) + " of the packaged table (cut off?)";
                return false;
            }
        }
    }
    return true;
}

void LevelsConfigDownloader::FileDownloaded(const std::string& text) {
    // An empty body returns before the date is written, so it does not use up the interval.
    if (text.empty()) {
        ZorvLog::Info("LevelsConfigDownloader: the downloaded level config is empty; ignored");
        return;
    }
    MyUtilities::fname = DOWNLOADED_TABLE_NAME;
    FileData cloud = MyUtilities::ParseFileData(text, COLUMNS);
    std::string reason;
    // The arrival still counts as this period's download: a broken copy is not fetched again at every resume.
    Zorv::ZorvPlayerPrefs::SetDate(PP_LAST_FETCH_DATE, Zorv::DateTime::UtcNow());
    // A refused copy returns before the store is touched, so the text kept from an earlier
    // download stays.
    if (!IsUsableTable(cloud, GetRawDataLocal(), reason)) {
        ZorvLog::Error("LevelsConfigDownloader: the downloaded level config is not used: " + reason);
        return;
    }
    // The text is stored before the reload because GetRawData reads it from the store, not from
    // `cloud`.
    engine::ObscuredPrefs::SetString(PP_KEY, text);
    GlobalData::LoadLevelData(true);
}

FileData LevelsConfigDownloader::GetRawDataLocal() { return MyUtilities::ParseFile(RESOURCE_PATH, COLUMNS); }

IntTable LevelsConfigDownloader::GetRawData() {
    FileData local = GetRawDataLocal();
    // Set up front for every path that ends with the packaged table; only the branch that returns
    // the downloaded one overwrites it.
    levelConfigVersion = local.Version;
    if (CanLoadFromCloud) {
        const std::string text = engine::ObscuredPrefs::GetString(PP_KEY);
        if (!text.empty()) {
            ZorvLog::Info("Reading level config data from cloud");
            MyUtilities::fname = DOWNLOADED_TABLE_NAME;
            FileData cloud = MyUtilities::ParseFileData(text, COLUMNS);
            std::string reason;
            // Checked again although it passed on arrival: the packaged table may have gained
            // levels since then, which the stored copy lacks. An unusable copy falls through to
            // the packaged table and stays in the store.
            if (!IsUsableTable(cloud, local, reason)) {
                ZorvLog::Exception("LevelsConfigDownloader: the stored level config is not usable: " + reason);
            } else if (local.Version < cloud.Version) {
                levelConfigVersion = cloud.Version;
                return std::move(cloud.Data);
            } else {
                ZorvLog::Info("Local level config [" + std::to_string(local.Version) +
                              "] is higher version than cloud: " + std::to_string(cloud.Version));
                return std::move(local.Data);
            }
        }
    }
    ZorvLog::Info("- Reading level config data from local ---");
    // `Data` is a member, so a plain return would copy the cells; the move hands them over.
    return std::move(local.Data);
}

// The date goes too, otherwise the next Initialize could wait out the interval with no copy
// stored. Tables already loaded and levelConfigVersion stay as they are.
void LevelsConfigDownloader::DeleteCache() {
    engine::ObscuredPrefs::DeleteKey(PP_KEY);
    engine::PlayerPrefs::DeleteKey(PP_LAST_FETCH_DATE);
}
