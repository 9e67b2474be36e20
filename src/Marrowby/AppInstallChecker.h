#pragma once
// The cross-promotion catalogue. The remote configuration lists the publisher's other games (`toPromote`); once a
// frame the catalogue walks that list and asks the device about at most one game it has not checked yet, keeps
// the games found not installed as promotable copies with full picture addresses, picks one of them by weight,
// and counts how often each picture was shown so that the screens always show the least-viewed one.
//
// The list is walked again whenever a configuration arrives (ConfigDownloader::ConfigUpdated); a game promotable
// once stays promotable for the session. The view counts live in memory and reach the protected store at pause
// and quit; a resume reads them back.
//
// Outside text is checked before use: an entry whose package id is not letters, digits, "_" and "." is never
// promoted, and picture addresses are built only on an https folder (http only to 127.0.0.1 behind the test
// switch) from plain relative paths.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Marrowby/PromoApp.h"
#include "ZorvLib/Core/ZorvSingleton.h"

class AppInstallChecker : public Zorv::ZorvSingleton<AppInstallChecker> {
public:
    using PromoApp = Zorv::PromoApp;

    /// Protected-store key of the view counts (JSON object: picture URL -> count).
    static constexpr const char* PP_KEY = "AppInstallChecker.ViewCount";
    /// More stored counts than this are no table the game wrote; it starts afresh.
    static constexpr size_t MAX_VIEW_COUNTS = 4096;
    /// Longest package id taken from the configuration.
    static constexpr size_t MAX_PACKAGE_LENGTH = 255;

    /// Picture URL -> times shown.
    std::map<std::string, int> viewCount;
    /// Copies, with full picture URLs, of the listed games found not installed, in the order found.
    std::vector<PromoApp> canPromote;
    /// A walk of the configured list found no unchecked entry.
    bool AllChecked = false;
    /// A device query runs.
    bool isChecking = false;

    AppInstallChecker() = default;

    /// Reads the view counts; nothing stored or unreadable gives an empty table.
    void Initialize();

    /// The configuration's list, or an empty one when there is none.
    std::vector<PromoApp>& toPromote();
    /// The package id for the running store flavour: `amazonPackage` on Amazon, else `package`.
    static std::string GetPackage(const PromoApp& p);
    /// `p` is present and has a well-formed package id for the running store flavour.
    static bool IsValidApp(const PromoApp* p);
    /// Letters, digits, "_" and "." only, not empty, at most MAX_PACKAGE_LENGTH bytes.
    static bool IsValidPackageId(std::string_view id);
    /// Some promotable copy has the same `iosId` and `package` as `orig`.
    bool CanPromoteContains(const PromoApp& orig) const;
    /// Appends the promotable copy of `orig`, its pictures under the configuration's folder.
    void AddtoCanPromote(const PromoApp& orig);
    /// One installation check of `app`, which gets its status.
    void Check(PromoApp* app);
    /// The next frames walk the list again.
    void UpdatePromoApps();
    /// A promotable game drawn by weight; none when nothing is promotable.
    std::optional<PromoApp> GetAppToPromote() const;
    /// The index GetAppToPromote takes for the draw `r` (0 <= r < the sum of the weights): the first entry whose
    /// running sum of weights exceeds `r`; weights below 0 count as 0, and with no weight at all the first entry.
    static size_t PickIndex(const std::vector<int>& weights, int r);

    /// Times `url` was shown; 0 when never.
    int GetViewCount(const std::string& url) const;
    /// The least-viewed URL of the list (the earliest among equals); none for an empty list.
    std::optional<std::string> GetLowestViewed(const std::vector<std::string>& urls) const;
    /// Counts one view of `url` (in memory until the next Save).
    void Viewed(const std::string& url);

    void Save() override;
    void RefreshPause() override;
    void AppIsQuiting() override;

    /// The folder the picture paths are under: the configuration's `PromoAppDir` when it is an address we may
    /// download from, ending in "/"; empty (logged) otherwise.
    static std::string PictureFolder();
    /// A path under the picture folder: not empty, relative, no "..", only URL-safe characters.
    static bool IsPlainPicturePath(std::string_view path);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// One frame's walk of the list (at most one device query).
    void Walk();
    static std::vector<PromoApp>& EmptyList();
};
