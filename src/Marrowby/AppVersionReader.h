#pragma once
// The app-version check: a small table beside the game's other static data says, per game and store flavour, the
// oldest supported and the newest published version. It is fetched at launch and then at most every 12 hours
// (a named timer, so across restarts too); the row of this game sets three flags that a screen may read. The last
// row found is kept in the protected store, so the flags hold at once at the next launch.
//
// A malformed line of the table is skipped with a warning; the rows around it still count.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class AppVersionReader : public Zorv::ZorvSingleton<AppVersionReader> {
public:
    struct AppVersionInfo {
        std::optional<std::string> MinimumVersionRequired;
        std::optional<std::string> LatestGameVersion;
    };
    enum class AppVersionFields { GameId = 0, Platform = 1, MinimumVersion = 2, LatestVersion = 3 };

    static constexpr float LOAD_REFRESH_HOURS = 12.0f;
    static constexpr const char* PP_KEY_APP_VERSION_CSV = "AppVersionReader.AppVersionKey";
    static constexpr const char* EVENT_LOAD_APPVERSION_CSV = "AppVersionReader.EVENT_LOAD_APPVERSION_CSV";
    /// The table's place under the static-data host.
    static constexpr const char* CSV_PATH = "global/appversion.csv";
    /// The settings asset that names the static-data host ("downloadBase").
    static constexpr const char* SETTINGS_ASSET = "LevelConfigDownload";
    /// Largest table read.
    static constexpr size_t MAX_CSV_BYTES = 64 * 1024;

    AppVersionReader() = default;

    /// Applies the stored row when there is one, then checks whether the table is due.
    void Initialize();
    /// At every resume: fetches the table when the 12-hour timer is due (always when it never ran).
    void RefreshPause() override;
    /// The table's text: re-arms the timer (before parsing, so a table without this game's row waits 12 hours
    /// too), then applies and stores the row of this game when there is one. Empty text (a failed or offline
    /// fetch) changes nothing, so the next resume tries again.
    void FileDownloaded(const std::string& text);

    /// The first row of this game and platform; none when there is none.
    static std::optional<AppVersionInfo> ParseAppVersionCsv(std::string_view text);
    void SetUpdateInfo(const AppVersionInfo& info);
    /// Whether version `current` is lower than `target` (major.minor[.build[.revision]]; a missing part is lower
    /// than any present one, so 1.2 < 1.2.0). False for an empty text; false with an error line for a bad one.
    static bool IsLessThan(const std::string& current, const std::string& target);
    static std::string GetMyGameId();
    /// "Amazon" on the Amazon store flavour, otherwise "Android".
    static std::string GetMyPlatform();
    /// The table's address; empty when no static-data host is configured (or it is refused).
    static std::string CLOUD_PATH();
    /// Uses `base` as the static-data host instead of the settings asset's (tests); none: the asset's again.
    static void SetStaticDataBase(std::optional<std::string> base) { staticDataBase() = std::move(base); }

    bool UpdateAvailable() const { return updateAvailable; }
    bool ForceUpdateRequired() const { return forceUpdateRequired; }
    bool IsFutureVersion = false;
    static bool IsBetaVersion() { return false; }

    /// Tables asked for in this run.
    int downloadsStarted = 0;

private:
    static std::optional<std::string>& staticDataBase() {
        static std::optional<std::string> base;
        return base;
    }
    bool updateAvailable = false;
    bool forceUpdateRequired = false;
};

ZORV_RECORD(AppVersionReader::AppVersionInfo, MinimumVersionRequired, LatestGameVersion)

/// Kept beside the version check for the store's own hooks; it has nothing of its own.
class AppstoreHandler : public Zorv::ZorvSingleton<AppstoreHandler> {
public:
    AppstoreHandler() = default;
};
