#include "ZorvLib/Starter/LoaderBatches.h"

#include <string_view>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Scenes/LoadingScreen.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/WebCacher.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

namespace {

void NotLinked(std::string_view what) { ZorvLog::Info(std::string(what) + " not linked yet"); }

LoaderBatches::Step NotLinkedStep(const char* what) {
    return [what] { NotLinked(what); };
}

LoaderBatches::Bring NotLinkedBring(const char* what) {
    return [what]() -> engine::GameObject* {
        NotLinked(what);
        return nullptr;
    };
}

// Until the loading overlay is linked, the plain loading screen of the boot scene stands in for it.
LoadingScreen* PlainLoadingScreen() { return engine::FindObjectOfType<LoadingScreen>(true); }

}  // namespace

LoaderBatches& LoaderBatches::Links() {
    static LoaderBatches links = Defaults();
    return links;
}

void LoaderBatches::Reset() { Links() = Defaults(); }

LoaderBatches LoaderBatches::Defaults() {
    LoaderBatches d;
    d.eventManagerInitialize = [] { Zorv::ZorvEventManager::Instance()->Initialize(); };
    d.lerpResolutionRefresh = [] { Zorv::ZorvUILib::GetMyLerpResolution(true); };
    d.loadLevelData = [](bool forceRefresh) { GlobalData::LoadLevelData(forceRefresh); };
    d.loadingShow = [](bool) {
        NotLinked("ZorvLoading.Show");
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(true);
    };
    d.loadingHide = [] {
        NotLinked("ZorvLoading.Hide");
        if (LoadingScreen* screen = PlainLoadingScreen()) screen->gameObject()->SetActive(false);
    };
    d.findHomeScreen = NotLinkedBring("HomeCanvas");
    d.reachability = []() -> engine::GameObject* { return Zorv::ZorvReachability::Instance()->gameObject(); };
    d.levelPlayerPrefs = []() -> engine::GameObject* { return LevelPlayerPrefs::Instance()->gameObject(); };
    d.unbiasedTime = []() -> engine::GameObject* { return ZorvUnbiasedTime::Instance()->gameObject(); };
    d.textStrings = NotLinkedBring("TextStrings.Instance");
    d.webCacherInitialize = [] { WebCacher::Instance()->Initialize(); };
    d.downloadImageInitialize = [] { Zorv::DownloadImage::Instance()->Initialize(); };
    d.unlockManagerInitialize = [] { UnlockManager::Instance()->Initialize(); };
    d.bubbleThemeManagerInitialize = [] { BubbleThemeManager::Instance()->Initialize(); };
    d.levelsConfigDownloaderInitialize = [] { LevelsConfigDownloader::Instance()->Initialize(); };
    d.bonusLevelManagerInitialize = NotLinkedStep("BonusLevelManager.Initialize");
    d.registerEvent = [](const std::string& name, float initialSeconds, float periodSeconds) {
        Zorv::ZorvEventManager::Instance()->RegisterEvent(name, initialSeconds, periodSeconds);
    };
    d.unbiasedNow = [] { return ZorvUnbiasedTime::Now(); };
    return d;
}
