#pragma once
// Keeps the level configuration table fresh: at most every 12 hours (at start-up and on each return to the app)
// it fetches a newer copy from the configured download base, keeps the last good copy in the protected store, and
// whenever the level tables load hands over whichever of the packaged and the downloaded table has the higher
// version.
//
// The download base comes from the settings asset "Settings/LevelConfigDownload.json" {"downloadBase": "https://…"};
// empty (the default) means no download at all: the game plays with the packaged table. Only HTTPS bases are
// accepted (plain HTTP only to this machine's loopback address, for local test servers). A copy is kept only when
// it reads completely: the version line and every row well formed, every reused level naming a designed one, and
// every level of the packaged table present (a shorter copy is a cut-off download).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Orbline/Scripts/Utilities/FileData.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/net/Http.h"

class LevelsConfigDownloader : public Zorv::ZorvSingleton<LevelsConfigDownloader> {
public:
    /// The file under the download base.
    static constexpr const char* REMOTE_FILE = "/ref/config_level_config_v2.csv";
    static constexpr const char* RESOURCE_PATH = "MapData/config_level_config";
    /// Protected store: the downloaded text as received.
    static constexpr const char* PP_KEY = "LevelConfigKey";
    /// Plain store: when the last download arrived (UTC).
    static constexpr const char* PP_LAST_FETCH_DATE = "LevelConfigFetchDate";
    static constexpr const char* SETTINGS_ASSET = "LevelConfigDownload";
    static constexpr int FETCH_INTERVAL_HOURS = 12;
    static constexpr int COLUMNS = 7;
    /// Largest copy accepted: what the protected store can keep.
    static constexpr size_t MAX_DOWNLOAD_BYTES = 1024 * 1024;
    static constexpr long DOWNLOAD_TIMEOUT_MS = 30000;

    /// Address of the downloadable table: the download base + REMOTE_FILE; empty when no base is configured.
    std::string PATH;
    /// The downloaded copy may be used.
    bool CanLoadFromCloud = true;
    /// Version of the table last handed over.
    int levelConfigVersion = 0;

    /// Reads the download base from the settings asset.
    void Init() override;
    /// On return to the app: downloads again when due.
    void RefreshPause() override;

    /// Downloads when more than 12 hours passed since the last download (at once on a first start).
    void Initialize();
    /// Starts the download (unless no base is configured or one is already under way).
    void DownloadNow();
    /// A downloaded text: kept and the level tables reloaded when it reads completely; logged and dropped otherwise.
    void FileDownloaded(const std::string& text);
    /// The packaged table.
    FileData GetRawDataLocal();
    /// The table the level tables load: the downloaded copy when it is usable and its version is higher, else the
    /// packaged one.
    IntTable GetRawData();
    /// Forgets the downloaded copy and its date.
    void DeleteCache();

    /// Sets the download base (tests, and the settings asset). Answers false (and clears PATH) for a base that is
    /// not HTTPS (or HTTP to loopback), or that carries credentials, a query or a fragment.
    bool SetDownloadBase(std::string_view base);
    /// Whether a download is under way.
    bool IsDownloading() const { return pendingRequest_ != 0 && engine::Http::IsPending(pendingRequest_); }

    /// Whether `table` may replace configuration rows: it read completely, every level from 4001 to 10000 names a
    /// designed level (1 .. 4000) of the table, and it holds every level of `packaged`. `reason` says why not.
    static bool IsUsableTable(const FileData& table, const FileData& packaged, std::string& reason);

private:
    void OnReply(const engine::HttpReply& reply);

    engine::HttpRequestId pendingRequest_ = 0;
};
