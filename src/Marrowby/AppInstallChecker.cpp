/*
 * Finds out which promoted games are not installed and picks one to show. A config change clears
 * AllChecked and wakes Update, whose Walk queries at most one game per call and collects the ones
 * not installed in `canPromote`. GetAppToPromote draws from that list by weight. Separately, view
 * counts per URL are loaded by Initialize, raised by Viewed and written by Save, and
 * GetLowestViewed uses them to favour the picture seen least.
 */
#include "Marrowby/AppInstallChecker.h"

#include <algorithm>
#include <cctype>

#include "Marrowby/ConfigDownloader.h"
#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Random.h"
#include "platform/apps/Apps.h"
#include "platform/device/Device.h"

using Zorv::PromoApp;

namespace {

bool SameText(const std::optional<std::string>& a, const std::optional<std::string>& b) { return a == b; }

}  // namespace

// Callers receive a mutable reference to one shared vector, so it is cleared on every call;
// whatever was put into it before does not show up for the next caller.
std::vector<PromoApp>& AppInstallChecker::EmptyList() {
    static std::vector<PromoApp> empty;
    empty.clear();
    return empty;
}

void AppInstallChecker::Initialize() {
    viewCount = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, int>>(PP_KEY, {});
    if (viewCount.size() > MAX_VIEW_COUNTS) {
        ZorvLog::Error("AppInstallChecker: " + std::to_string(viewCount.size()) +
                       " stored view counts is no table the game wrote; counting afresh");
        viewCount.clear();
    }
    // A negative count would make its URL win GetLowestViewed until enough views had raised it
    // level with the others.
    for (auto& [url, count] : viewCount) count = std::max(count, 0);
}

void AppInstallChecker::Start() {
    // Removing first keeps a single handler for this object even if Start runs more than once.
    Zorv::ConfigDownloader::ConfigUpdated.Remove(this);
    Zorv::ConfigDownloader::ConfigUpdated.Add(this, [this] { UpdatePromoApps(); });
}

void AppInstallChecker::OnDestroy() { Zorv::ConfigDownloader::ConfigUpdated.Remove(this); }

void AppInstallChecker::AppIsQuiting() { Zorv::ConfigDownloader::ConfigUpdated.Remove(this); }

void AppInstallChecker::Update() {
    Walk();
    // Once every game is known only a new catalogue (UpdatePromoApps) gives the walk work again.
    if (AllChecked) SleepUpdate();
}

std::vector<PromoApp>& AppInstallChecker::toPromote() {
    if (!Zorv::ConfigDownloader::HasInstance()) return EmptyList();
    auto& list = Zorv::ConfigDownloader::Instance()->config.toPromote;
    return list ? *list : EmptyList();
}

std::string AppInstallChecker::GetPackage(const PromoApp& p) {
    const std::optional<std::string>& id = Zorv::ZorvLibSetting::IsAmazon() ? p.amazonPackage : p.package;
    return id.value_or("");
}

bool AppInstallChecker::IsValidPackageId(std::string_view id) {
    if (id.empty() || id.size() > MAX_PACKAGE_LENGTH) return false;
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

bool AppInstallChecker::IsValidApp(const PromoApp* p) {
    if (p == nullptr) return false;
    const std::string id = GetPackage(*p);
    if (id.empty()) return false;
    if (!IsValidPackageId(id)) {
        ZorvLog::Warn("AppInstallChecker: the package id of a promoted game is not a package id; it is not promoted");
        return false;
    }
    return true;
}

// Walk begins at the front on every call and UpdatePromoApps does not empty `canPromote`, so the
// same game is met repeatedly; this test keeps it from being listed twice. Two missing ids count
// as equal.
bool AppInstallChecker::CanPromoteContains(const PromoApp& orig) const {
    return std::any_of(canPromote.begin(), canPromote.end(), [&](const PromoApp& p) {
        return SameText(p.iosId, orig.iosId) && SameText(p.package, orig.package);
    });
}

std::string AppInstallChecker::PictureFolder() {
    if (!Zorv::ConfigDownloader::HasInstance()) return {};
    const std::optional<std::string>& dir = Zorv::ConfigDownloader::Instance()->config.PromoAppDir;
    if (!dir) return {};
    return Zorv::ZorvServiceAddress::Validate(*dir, "AppInstallChecker").value_or("");
}

// Accepts only a relative path that cannot climb out of its folder. Dots matter only as a whole
// segment: "icons/a..b.png" passes, "icons/../b.png" does not. '%' is not among the allowed
// characters, so an encoded form of the dots fails too.
bool AppInstallChecker::IsPlainPicturePath(std::string_view path) {
    if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
    if (path == ".." || path.starts_with("../") || path.find("/../") != std::string_view::npos ||
        path.ends_with("/..")) {
        return false;
    }
    return std::all_of(path.begin(), path.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~';
    });
}

void AppInstallChecker::AddtoCanPromote(const PromoApp& orig) {
    const std::string folder = PictureFolder();
    PromoApp copy(orig, folder);
    auto keep = [&](std::vector<std::string>& urls) {
        // Without a usable folder the pictures are dropped, but the game itself still joins the
        // list.
        if (folder.empty()) {
            urls.clear();
            return;
        }
        const size_t before = urls.size();
        std::erase_if(urls, [&](const std::string& url) {
            // Only the part behind the folder is tested, because the folder's own address holds
            // characters such as ':' that a plain path may not. This relies on each URL of the
            // copy starting with `folder`.
            return !IsPlainPicturePath(std::string_view(url).substr(folder.size()));
        });
        if (urls.size() != before) {
            ZorvLog::Warn("AppInstallChecker: " + std::to_string(before - urls.size()) +
                          " picture paths of a promoted game are not plain paths; left out");
        }
    };
    keep(copy.iconUrls);
    keep(copy.interstitialUrls);
    if (copy.weightage < 0) {
        ZorvLog::Warn("AppInstallChecker: a promoted game has a negative weight; it counts as 0");
        copy.weightage = 0;
    }
    canPromote.push_back(std::move(copy));
}

void AppInstallChecker::Walk() {
    if (AllChecked) return;
    std::vector<PromoApp>& list = toPromote();
    for (PromoApp& app : list) {
        // Skipped games keep their status and do not hold up the walk, so AllChecked can still be
        // reached.
        if (!IsValidApp(&app)) continue;
        switch (app.status) {
            case PromoApp::Status::NOT_INSTALLED:
                if (!CanPromoteContains(app)) AddtoCanPromote(app);
                break;
            case PromoApp::Status::INSTALLED:
                break;
            case PromoApp::Status::NONE:
                // Returning here limits each call to one install query. The answer is acted on by
                // the next call: a game found missing now is added to `canPromote` then. Five
                // unknown games thus take five calls, and a sixth sets AllChecked.
                Check(&app);
                return;
        }
    }
    AllChecked = true;
}

void AppInstallChecker::Check(PromoApp* app) {
    if (isChecking || app == nullptr) return;
    platform::Apps& apps = platform::Apps::Current();
    if (platform::Device::Current().Platform() == platform::RuntimePlatform::IPhonePlayer) {
        const std::string ownId = Communicator::IOS_APP_ID();
        // The running game is itself installed, so marking it this way keeps it from being
        // promoted to its own player. The package comparison further down does the same for the
        // other platforms.
        if (!ownId.empty() && app->iosId == ownId) {
            app->status = PromoApp::Status::INSTALLED;
            return;
        }
        // Without a URL scheme the device cannot tell; such a game is kept out rather than offered to a player
        // who may have it, and the walk goes on to the games behind it.
        if (!app->iosUrl || app->iosUrl->empty()) {
            ZorvLog::Warn("AppInstallChecker: a promoted game has no URL scheme to check; it is not promoted");
            app->status = PromoApp::Status::INSTALLED;
            return;
        }
        isChecking = true;
        const bool installed = apps.CanOpenUrlScheme(*app->iosUrl);
        isChecking = false;
        app->status = installed ? PromoApp::Status::INSTALLED : PromoApp::Status::NOT_INSTALLED;
        return;
    }
    // Android asks its package manager; other platforms ask the same layer, whose desktop form has none of our
    // games installed.
    const std::string id = GetPackage(*app);
    if (id == Communicator::PACKAGE()) {
        app->status = PromoApp::Status::INSTALLED;
        return;
    }
    if (id.empty()) return;
    ZorvLog::Info("CheckIsPackageInstalled: " + id);
    isChecking = true;
    const bool installed = apps.IsPackageInstalled(id);
    isChecking = false;
    app->status = installed ? PromoApp::Status::INSTALLED : PromoApp::Status::NOT_INSTALLED;
}

void AppInstallChecker::UpdatePromoApps() {
    AllChecked = false;
    WakeUpdate();
}

// Walks the running sum until it passes `r`. With weights 2, 0, 3 the sums are 2, 2, 5: `r` of 0
// or 1 gives index 0, 2 to 4 give index 2, and the zero weight is never chosen. If no sum exceeds
// `r`, as when all weights are 0, the first index is returned.
size_t AppInstallChecker::PickIndex(const std::vector<int>& weights, int r) {
    int running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (r < running) return i;
    }
    return 0;
}

std::optional<PromoApp> AppInstallChecker::GetAppToPromote() const {
    if (canPromote.empty()) return std::nullopt;
    std::vector<int> weights;
    int total = 0;
    for (const PromoApp& p : canPromote) {
        weights.push_back(p.weightage);
        // The total must clamp negative weights just as PickIndex does, or the range drawn from
        // would not match the running sums.
        total += std::max(p.weightage, 0);
    }
    const int r = engine::Random::Range(0, total);
    return canPromote[PickIndex(weights, r)];
}

int AppInstallChecker::GetViewCount(const std::string& url) const {
    // Uses find, not the index operator, so that merely asking about a URL adds no entry to the
    // stored table.
    auto it = viewCount.find(url);
    return it == viewCount.end() ? 0 : it->second;
}

std::optional<std::string> AppInstallChecker::GetLowestViewed(const std::vector<std::string>& urls) const {
    if (urls.empty()) return std::nullopt;
    const std::string* lowest = &urls.front();
    int lowestCount = GetViewCount(*lowest);
    for (const std::string& url : urls) {
        const int count = GetViewCount(url);
        // The strict comparison lets the earlier URL win a tie: counts 3, 1, 1 give the second
        // one.
        if (count < lowestCount) {
            lowest = &url;
            lowestCount = count;
        }
    }
    return *lowest;
}

void AppInstallChecker::Viewed(const std::string& url) {
    // A URL not seen before is inserted with 0 and so leaves with 1. The count stops at the
    // largest int, since going past it would be undefined.
    int& count = viewCount[url];
    if (count < INT32_MAX) ++count;
}

void AppInstallChecker::Save() { Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, viewCount); }

// Loads the stored table over the one in memory, so the counts are again those of the last Save.
void AppInstallChecker::RefreshPause() { Initialize(); }
